; S-DD1 DMA: an S-DD1 cartridge whose NMI has channel 0 decompress from $C0:6000 (the
; bytes of this program's own data block, read as a compressed stream) into work RAM
; $7E:2000 through the work-RAM port, a count that changes with the frame, and keeps
; the frame number in $0100 and the channel register $4801 after the transfer in $0102.
.p816
.smart off

.segment "CODE"
reset:
        sei
        clc
        xce
        rep #$30
        .a16
        .i16
        ldx #$1FFF
        txs
        lda #$0000
        tcd
        sep #$20
        .a8
        pha
        plb
        lda #$80
        sta $2100
        lda #$81
        sta $4200
forever:
        wai
        bra forever

nmi:
        rep #$30
        pha
        sep #$20
        .a8
        lda $4210
        inc $0100
        stz $2181
        lda #$20
        sta $2182
        stz $2183               ; work-RAM port at $7E:2000
        lda #$01
        sta $4800
        sta $4801               ; channel 0 decompresses
        stz $4300               ; mode 0, A to B
        lda #$80
        sta $4301               ; $2180
        stz $4302
        lda #$60
        sta $4303
        lda #$C0
        sta $4304               ; $C0:6000
        lda $0100
        and #$3F
        ora #$40
        sta $4305
        stz $4306               ; 64-127 bytes
        lda #$01
        sta $420B
        lda $4801
        sta $0102
        rep #$30
        .a16
        pla
        rti

irq:
        rti

.segment "DATA"
        .byte $1C, $A5, $93, $00, $7F, $C2, $18, $E4, $55, $0F, $33, $AA, $01, $9E, $66, $D0
        .byte $24, $81, $F3, $0C, $B7, $48, $E2, $19, $5A, $C6, $3D, $70, $8F, $12, $A9, $64
        .res 256, $5B

.segment "HEADER"
        .byte "STAR OCEAN SDD1 TEST "   ; 21 characters; the title marks the S-DD1
        .byte $20
        .byte $00
        .byte $05
        .byte $00
        .byte $01
        .byte $00
        .byte $00
        .word $FFFF, $0000

.segment "VECTORS"
        .word 0, 0, 0, 0, 0, nmi, 0, irq
        .word 0, 0, 0, 0, 0, 0, reset, irq
