; DSP-1 ports: a DSP-1 cartridge whose CPU reads the chip's status and a 16-bit data
; word every frame and keeps them in work RAM ($0100 frames, $0102-$0103 the data word,
; $0104 the status, $0106-$0107 a running sum of the words). With a firmware that
; counts, the words show how far the chip ran.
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
        lda $7000
        sta $0104
        lda $6000
        sta $0102
        lda $6000
        sta $0103
        rep #$20
        .a16
        lda $0102
        clc
        adc $0106
        sta $0106
        pla
        rti

irq:
        rti

.segment "HEADER"
        .byte "DSP1 PORTS TEST      "   ; 21 characters
        .byte $20                       ; LoROM, slow
        .byte $03                       ; ROM + DSP
        .byte $05
        .byte $00
        .byte $01
        .byte $00
        .byte $00
        .word $FFFF, $0000

.segment "VECTORS"
        .word 0, 0, 0, 0, 0, nmi, 0, irq
        .word 0, 0, 0, 0, 0, 0, reset, irq
