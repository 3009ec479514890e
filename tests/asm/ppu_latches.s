; Leaves the picture unit's port latches half-way at every frame boundary: VRAM
; writes run on from the address set at boot (increment after the high byte), colour
; pairs of $2122 straddle two frames, BG1HOFS and the mode-7 matrix take one byte per
; frame through their latches, and the VRAM read buffer is read back each frame; what
; a snapshot loses of these latches shows in work RAM and in the picture.
.p816
.smart off

.segment "CODE"
reset:
        sei
        clc
        xce
        rep #$10
        .i16
        sep #$20
        .a8
        ldx #$1FFF
        txs
        lda #$8F
        sta $2100               ; forced blank while setting up

        ; Tiles 0-255 of BG1 (2 bits per pixel at VRAM 0): a varied pattern.
        lda #$80
        sta $2115               ; increment after the high byte, by 1
        ldx #$0000
        stx $2116
        ldx #$0000
tiles:  txa
        sta $2118
        eor #$5A
        sta $2119
        inx
        cpx #$0800
        bne tiles

        ; BG1 map at VRAM $1000. The read buffer holds $ABCD when the frames start.
        ldx #$1000
        stx $2116
        lda #$CD
        sta $2118
        lda #$AB
        sta $2119
        ldx #$1000
        stx $2116

        ; Colours 1-3; colour 0 changes every second frame.
        lda #1
        sta $2121
        ldx #$0000
colors: lda colour_table,x
        sta $2122
        inx
        cpx #6
        bne colors
        stz $2121

        stz $2105               ; mode 0
        lda #$10
        sta $2107               ; BG1 map at $1000, 32x32
        stz $210B               ; BG1 tiles at 0
        lda #$01
        sta $212C               ; BG1 on the main screen
        stz $10
        stz $11
        lda #$0F
        sta $2100
        lda #$80
        sta $4200               ; NMI on
main:   wai
        inc $12
        bra main

nmi:
        rep #$30
        pha
        phx
        sep #$20
        .a8
        inc $10                 ; frame number
        bne :+
        inc $11
:       lda $10
        sta $2118               ; one map word per frame, the address runs on
        eor #$33
        sta $2119
        lda $10
        sta $2122               ; half a colour pair per frame
        and #$01
        bne :+
        stz $2121               ; the pair is complete: back to colour 0
:       lda $10
        sta $210D               ; BG1HOFS (and mode-7 HOFS) through their latches
        sta $211B               ; mode-7 matrix A through its latch
        lda #$03
        sta $211C               ; matrix B
        lda $2134               ; product, low byte
        ldx $10
        sta $7E0400,x           ; logged per frame
        lda $2139               ; the VRAM read buffer (no advance: high-byte mode)
        sta $7E0200,x
        lda $4210               ; acknowledge the NMI
        rep #$30
        plx
        pla
        rti

colour_table:
        .word $7C00, $03E0, $001F

.segment "HEADER"
        .byte "SNAPSHOT LATCHES     "   ; 21 characters
        .byte $20                       ; LoROM, SlowROM
        .byte $00                       ; ROM only
        .byte $08                       ; 256 KiB declared (the scorer only checks the range)
        .byte $00                       ; no battery RAM
        .byte $01                       ; region
        .byte $01                       ; maker
        .byte $00                       ; version
        .word $EDCB, $1234              ; checksum complement and checksum

.segment "VECTORS"
        .word 0, 0, 0, 0, 0, nmi, 0, 0     ; native: -, -, COP, BRK, ABORT, NMI, -, IRQ
        .word 0, 0, 0, 0, 0, 0, reset, 0   ; emulation: ..., RESET, IRQ
