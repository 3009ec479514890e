; The 65816 code of the grid cell routines of $00:F322-$00:F3FE at their ROM addresses:
; the grid sweep, the grid cell update, the pair set-up and the pair step. The game
; tests load it into a synthetic cartridge image, run a routine natively and in the
; interpreter, and compare the two. Each label asserts the address of its block; $DB
; (STP) fills what lies between.
.p816
.smart off

.segment "CODE"
        .org $8000
        .res $F322 - *, $DB
        .a8
        .i8

; ---- Grid sweep: the cell update on the 16 records $1818 ... $19F8 ----
L_F322:
        .assert * = $F322, error
        php
        phd
        rep #$20
        .a16
        lda #$1818
L_F329:
        .assert * = $F329, error
        tcd
        sep #$30
        .a8
        .i8
        .assert * = $F32C, error
        jsr L_F33E
L_F32F:
        .assert * = $F32F, error
        rep #$20
        .a16
        tdc
        clc
        adc #$0020
        cmp #$1A18
        bcc L_F329
L_F33B:
        .assert * = $F33B, error
        pld
        plp
        .assert * = $F33D, error
        rtl
        .a8

; ---- Grid cell update: the record at D ----
L_F33E:
        .assert * = $F33E, error
        lda z:$01
        bne L_F379
L_F342:
        .assert * = $F342, error
        inc z:$01
        stz z:$18
        lda #$55
        sta z:$16
        rep #$20
        .a16
        tdc
        sec
        sbc #$1818
        lsr a
        lsr a
        lsr a
        lsr a
        lsr a
        sep #$20
        .a8
        sta z:$0B
        stz z:$07
        bra L_F360
L_F35E:
        .assert * = $F35E, error
        inc z:$07
L_F360:
        .assert * = $F360, error
        sec
        sbc #$04
        bcs L_F35E
L_F365:
        .assert * = $F365, error
        clc
        adc #$04
        tax
        lda a:$B709,x
        sta z:$05
        stz z:$06
        ldx z:$07
        lda a:$B70D,x
        sta z:$08
        stz z:$09
L_F379:
        .assert * = $F379, error
        lda a:$1E99
        beq L_F387
L_F37E:
        .assert * = $F37E, error
        lda #$38
        sta z:$11
        lda a:$1E98
        bra L_F3A5
L_F387:
        .assert * = $F387, error
        ldx z:$0B
        lda a:$1E64,x
        sta a:$0000
        lda z:$0B
        asl a
        asl a
        asl a
        clc
        adc a:$0000
        tax
        lda a:$B719,x
        tax
        lda a:$B711,x
        ora #$30
        sta z:$11
        txa
L_F3A5:
        .assert * = $F3A5, error
        jsl $04B967
L_F3A9:
        .assert * = $F3A9, error
        jsl $02D636
L_F3AD:
        .assert * = $F3AD, error
        rts

; ---- Pair set-up: records $1A38 and $1A58 become type $33 ----
L_F3AE:
        .assert * = $F3AE, error
        phd
        sep #$20
        lda #$01
        sta a:$09FF
        rep #$20
        .a16
        lda #$1A38
        tcd
        sep #$20
        .a8
        inc z:$00
        lda #$33
        sta z:$0A
        lda #$49
        sta z:$0B
        stz z:$01
        stz z:$02
        rep #$20
        .a16
        lda #$1A58
        tcd
        sep #$20
        .a8
        inc z:$00
        lda #$33
        sta z:$0A
        lda #$4A
        sta z:$0B
        stz z:$01
        stz z:$02
        pld
        .assert * = $F3E3, error
        rts

; ---- Pair step: the type-$33 handler once on each pair record ----
L_F3E4:
        .assert * = $F3E4, error
        phd
        rep #$20
        .a16
        lda #$1A38
        tcd
        sep #$20
        .a8
        .assert * = $F3ED, error
        jsl $02FE6C
L_F3F1:
        .assert * = $F3F1, error
        rep #$20
        .a16
        lda #$1A58
        tcd
        sep #$20
        .a8
        .assert * = $F3F9, error
        jsl $02FE6C
L_F3FD:
        .assert * = $F3FD, error
        pld
        .assert * = $F3FE, error
        rts
