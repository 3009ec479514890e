; SA-1 counter: an SA-1 cartridge whose SA-1 counts in I-RAM and feeds its arithmetic
; unit and BW-RAM, while the CPU raises an IRQ to the SA-1 every frame and the SA-1
; answers with an IRQ to the CPU. The CPU's NMI copies the SA-1's results to work RAM:
; $0100 frames, $0102-$0103 the SA-1 loop counter, $0104 SA-1 IRQs taken, $0105 CPU IRQs
; taken, $0106 the BW-RAM byte the SA-1 last wrote.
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
        sta $2100               ; forced blank
        lda #<sa1_reset
        sta $2203
        lda #>sa1_reset
        sta $2204
        lda #<sa1_irq
        sta $2207
        lda #>sa1_irq
        sta $2208
        lda #$FF
        sta $2229               ; CPU writes to I-RAM
        lda #$80
        sta $2226               ; CPU writes to BW-RAM
        stz $2200               ; release the SA-1
        lda #$80
        sta $2201               ; SA-1 IRQs reach the CPU
        lda #$81
        sta $4200               ; NMI and the automatic joypad read
        cli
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
        lda $3000
        sta $0102
        lda $3001
        sta $0103
        lda $3002
        sta $0104
        lda $6000
        sta $0106
        lda #$80
        sta $2200               ; IRQ to the SA-1
        rep #$30
        .a16
        pla
        rti

irq:
        rep #$30
        pha
        sep #$20
        .a8
        lda #$80
        sta $2202               ; acknowledge the SA-1's IRQ
        inc $0105
        rep #$30
        .a16
        pla
        rti

; ---- SA-1 side ----
sa1_reset:
        clc
        xce
        rep #$30
        .a16
        .i16
        ldx #$07FF
        txs
        sep #$20
        .a8
        lda #$FF
        sta $222A               ; SA-1 writes to I-RAM
        lda #$80
        sta $2227               ; SA-1 writes to BW-RAM
        sta $220A               ; IRQ from the CPU
        stz $2250               ; multiply
        cli
sa1_loop:
        rep #$20
        .a16
        inc $3000
        sep #$20
        .a8
        lda $3000
        sta $2251
        stz $2252
        lda #$03
        sta $2253
        stz $2254
        lda $2306
        sta $6000
        bra sa1_loop

sa1_irq:
        rep #$30
        pha
        sep #$20
        .a8
        lda #$80
        sta $220B               ; acknowledge
        inc $3002
        lda #$80
        sta $2209               ; IRQ to the CPU
        rep #$30
        .a16
        pla
        rti

.segment "HEADER"
        .byte "SA1 COUNTER TEST     "   ; 21 characters
        .byte $23                       ; SA-1 map
        .byte $35                       ; SA-1, RAM, battery
        .byte $05                       ; 32 KiB
        .byte $03                       ; 8 KiB BW-RAM
        .byte $01
        .byte $00
        .byte $00
        .word $FFFF, $0000

.segment "VECTORS"
        .word 0, 0, 0, 0, 0, nmi, 0, irq
        .word 0, 0, 0, 0, 0, 0, reset, irq
