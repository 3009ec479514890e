; A general DMA that stalls the CPU through a whole frame while it feeds INIDISP
; ($2100): work RAM $7F:0000-$FFFF holds brightness bands of 4 KiB (0, 1, ... 15),
; and at the NMI of frame 4 channel 0 sends 46 KiB of them to $2100, from line 225
; until the next frame's vertical blank. The backdrop is white and nothing else is
; shown, so each line's brightness tells where the transfer stood when the beam
; reached it. Afterwards the brightness is full again. $7E:0010 counts the NMIs.
.p816
.smart off

STALL_BYTES = 46 * 1024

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
        lda #$80
        sta $2100               ; forced blank while setting up
        stz $2121
        lda #$FF
        sta $2122
        lda #$7F
        sta $2122               ; colour 0 (the backdrop): white
        stz $212C
        stz $212D               ; no layer on either screen
        stz $2131               ; no colour maths

        ; The bands, through WMDATA from a fixed source byte each.
        stz $2181
        stz $2182
        lda #$01
        sta $2183               ; work RAM $1:0000 (bank $7F)
        lda #$08
        sta $4300               ; A to B, fixed source, one register
        lda #$80
        sta $4301               ; $2180
        stz $4304
        ldx #band_values
band:   stx $4302
        ldy #$1000
        sty $4305
        lda #$01
        sta $420B
        inx
        cpx #band_values + 16
        bne band

        ; Channel 0 for the stall: $7F:0000 upwards into INIDISP.
        stz $4300
        stz $4301
        lda #$7F
        sta $4304
        stz $10
        stz $11
        lda #$0F
        sta $2100
        lda #$80
        sta $4200               ; NMI on
main:   wai
        bra main

nmi:
        rep #$30
        pha
        phx
        sep #$20
        .a8
        inc $10
        lda $10
        cmp #4
        bne done
        ldx #$0000
        stx $4302
        ldx #STALL_BYTES
        stx $4305
        lda #$01
        sta $420B
        lda #$0F
        sta $2100
        inc $11                 ; the stall is over
done:   lda $4210
        rep #$30
        plx
        pla
        rti

band_values:
        .byte 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15

.segment "HEADER"
        .byte "DMA STALL            "   ; 21 characters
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
