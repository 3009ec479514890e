; Frame-runner check program: boots, turns on the NMI, calls a long routine (about
; 0.9 frame each) 40 times, then waits in WAI for ever. The NMI handler counts
; itself. The routine at $8100 scrambles a 2 KiB table and folds it into a sum; the
; tests run it interpreted and as a native translation and compare work RAM.
.p816
.smart off

NMI_COUNT = $0010               ; 16-bit
CALLS     = $0014               ; 16-bit, counts down
SUM       = $0016               ; 16-bit
DONE      = $0018               ; 8-bit
TABLE     = $0200               ; 1,024 words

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
        phk
        plb
        ldx #$0000
fill:   txa
        sta TABLE,x
        inx
        inx
        cpx #$0800
        bne fill
        sep #$20
        .a8
        lda #$80
        sta $4200               ; NMI on
        rep #$20
        .a16
        lda #40
        sta CALLS
work_loop:
        jsl work
        dec CALLS
        bne work_loop
        sep #$20
        .a8
        lda #$01
        sta DONE
idle:   wai
        bra idle

nmi:    rep #$20
        .a16
        inc NMI_COUNT
        rti

.segment "WORK"
; 16-bit A and X on entry.
work:   ldx #$0000
scramble:
        lda TABLE,x
        eor #$5A5A
        clc
        adc SUM
        sta SUM
        sta TABLE,x
        inx
        inx
        cpx #$0800
        bne scramble
        rtl

.segment "HEADER"
        .byte "FRAME PROGRAM        "   ; title, 21 bytes
        .byte $20                       ; LoROM
        .byte $00                       ; ROM only
        .byte $05                       ; 32 KiB
        .byte $00                       ; no battery RAM
        .byte $01, $00, $00             ; region, maker, version
        .word $FFFF, $0000              ; checksum complement, checksum
        .word 0, 0, nmi, nmi, nmi, nmi, 0, nmi        ; native: -, -, COP, BRK, abort, NMI, -, IRQ
        .word 0, 0, nmi, 0, nmi, nmi, reset, nmi      ; emulation: -, -, COP, -, abort, NMI, RESET, IRQ
