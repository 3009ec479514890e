; Writes that the address-range write log watches: a byte and a word inside the
; window $1E70-$1E7F through the bank $00 mirror, a word just below it (its address
; lies outside), a long word write in bank $7E, and a byte through WMDATA ($2180),
; which the console stores on its own path. Then it waits for ever.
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
        lda #$12
        sta $1E70               ; byte, bank $00 mirror
        rep #$20
        .a16
        lda #$3456
        sta $1E6F               ; word below the window: not logged
        lda #$789A
        sta $7E1E7E             ; word inside the window, long address
        sep #$20
        .a8
        ldx #$1E75
        stx $2181
        stz $2183
        lda #$AB
        sta $2180               ; WMDATA
forever:
        bra forever

nmi:
        rti

.segment "HEADER"
        .byte "WRITE LOG WINDOW     "   ; 21 characters
        .byte $20                       ; LoROM, SlowROM
        .byte $00                       ; ROM only
        .byte $08                       ; 256 KiB declared
        .byte $00                       ; no battery RAM
        .byte $01                       ; region
        .byte $01                       ; maker
        .byte $00                       ; version
        .word $EDCB, $1234              ; checksum complement and checksum

.segment "VECTORS"
        .word 0, 0, 0, 0, 0, nmi, 0, 0     ; native: -, -, COP, BRK, ABORT, NMI, -, IRQ
        .word 0, 0, 0, 0, 0, 0, reset, 0   ; emulation: ..., RESET, IRQ
