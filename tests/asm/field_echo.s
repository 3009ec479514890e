; Field echo: shows the 128 sprites that a cleared OAM stacks at the top left (more
; than 32 on a line: range over) and keeps in work RAM what the picture unit reports
; after each rendered frame: $0100-$0101 the field bit of $213F shifted in each NMI,
; $0102 the NMI count, $0103 the sum of the range/time-over bits of $213E.
.p816
.smart off

.segment "CODE"
reset:
        sei
        clc
        xce                     ; native mode
        rep #$30
        .a16
        .i16
        ldx #$1FFF
        txs
        lda #$0000
        tcd
        stz $0100
        stz $0102
        stz $0104
        sep #$20
        .a8
        pha
        plb                     ; DB = 0
        lda #$10
        sta $212C               ; sprites on the main screen
        lda #$0F
        sta $2100               ; screen on, full brightness
        lda #$81
        sta $4200               ; NMI and the automatic joypad read
forever:
        wai
        bra forever

nmi:
        php
        sep #$20
        .a8
        pha
        lda $4210               ; acknowledge the NMI
        lda $213E
        and #$C0
        clc
        adc $0103
        sta $0103
        lda $213F               ; field in bit 7
        asl a
        rol $0100
        rol $0101
        inc $0102
        pla
        plp
        rti

irq:
        rti

.segment "HEADER"
        .byte "FIELD ECHO TEST      "   ; 21 characters
        .byte $20                       ; LoROM, slow
        .byte $00                       ; ROM only
        .byte $05                       ; 32 KiB
        .byte $00                       ; no RAM
        .byte $01                       ; region
        .byte $00                       ; maker
        .byte $00                       ; version
        .word $FFFF, $0000              ; checksum complement, checksum

.segment "VECTORS"
        .word 0, 0, 0, 0, 0, nmi, 0, irq       ; native: -, -, COP, BRK, ABORT, NMI, -, IRQ
        .word 0, 0, 0, 0, 0, 0, reset, irq     ; emulation: ..., RESET, IRQ/BRK
