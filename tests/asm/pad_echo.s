; Pad echo: a cartridge that reads pad 1 through the automatic joypad read in its NMI
; handler and keeps it in work RAM: $0100-$0101 the last reading of $4218-$4219,
; $0102-$0103 every bit seen since reset (or'ed). The screen stays blank.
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
        sep #$20
        .a8
        pha
        plb                     ; DB = 0
        lda #$80
        sta $2100               ; forced blank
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
        lda $4218
        sta $0100
        ora $0102
        sta $0102
        lda $4219
        sta $0101
        ora $0103
        sta $0103
        pla
        plp
        rti

irq:
        rti

.segment "HEADER"
        .byte "PAD ECHO TEST        "   ; 21 characters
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
