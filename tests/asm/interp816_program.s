; Check program for the 65816 interpreter: a counted loop with near and long calls,
; decimal arithmetic, a block move and an interrupt taken out of WAI, ending in STP
; with a known register state. The test raises the IRQ when the processor waits.
.p816
.smart off

.segment "CODE"
reset:
        clc
        xce                     ; native mode
        rep #$30
        .a16
        .i16
        ldx #$1FFF
        txs
        lda #$0000
        tcd
        phk
        plb                     ; DB = 0

        ; Sum 10 + 9 + ... + 1 through a subroutine; count the long calls.
        stz $00
        stz $0A
        ldy #10
loop:   tya
        jsr add_to_sum
        jsl count_call
        dey
        bne loop

        ; Decimal arithmetic, 16 and 8 bits.
        sed
        clc
        lda #$1234
        adc #$5678              ; $6912
        sta $02
        sep #$20
        .a8
        lda #$99
        clc
        adc #$01                ; $00, carry set
        sta $04
        sec
        lda #$00
        sbc #$01                ; $99, carry clear
        sta $05
        cld
        rep #$20
        .a16

        ; Block move: 8 bytes of the table to $7E:0100.
        lda #7
        ldx #table
        ldy #$0100
        mvn #^table, #$7E

        ; Interrupt: wait for the IRQ, whose handler counts itself at $08.
        stz $08
        cli
        wai
        sei

        ; Known end state.
        lda $00                 ; 55 = $0037
        ldx $02                 ; $6912
        ldy $0A                 ; 10 long calls
        stp

add_to_sum:
        clc
        adc $00
        sta $00
        rts

count_call:
        inc $0A
        rtl

irq:
        sep #$30                ; the handler runs 8-bit; RTI restores 16-bit
        .a8
        .i8
        pha
        lda $08
        inc a
        sta $08
        pla
        rti
        .a16
        .i16

table:
        .byte $11, $22, $33, $44, $55, $66, $77, $88

.segment "VECTORS"
        .word 0, 0              ; $FFE0
        .word 0                 ; $FFE4 COP
        .word 0                 ; $FFE6 BRK
        .word 0                 ; $FFE8 ABORT
        .word 0                 ; $FFEA NMI
        .word 0                 ; $FFEC
        .word irq               ; $FFEE IRQ
        .word 0, 0, 0, 0, 0, 0  ; $FFF0-$FFFB emulation COP, ABORT, NMI
        .word reset             ; $FFFC RESET
        .word 0                 ; $FFFE IRQ/BRK
