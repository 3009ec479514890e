; The 65816 code of the routines of $01:8000-$01:82C6 at their ROM addresses: the
; request ring writers, the colour list loaders, the fixed palette copies and the
; data-bank write scripts. The game
; tests load it into a synthetic cartridge image, run a routine natively and in the
; interpreter, and compare the two. Each label asserts the address of its block or of
; an address its description names; $DB (STP) fills what lies between.
.p816
.smart off

.segment "CODE"
        .org $8000
        .a8
        .i8

; ---- Positional sound request ----
L_8000:
        .assert * = $8000, error
        phx
        phy
        php
        rep #$20
        .a16
        sep #$10
        pha
        sec
        lda z:$05
        sbc a:$09DD
        bpl L_801E
L_8010:
        .assert * = $8010, error
        lsr a
        ora #$8000
        cmp #$FF81
        bpl L_8027
L_8019:
        .assert * = $8019, error
        lda #$FF81
        bra L_8027
L_801E:
        .assert * = $801E, error
        lsr a
        cmp #$007F
        bmi L_8027
L_8024:
        .assert * = $8024, error
        lda #$007F
L_8027:
        .assert * = $8027, error
        tay
        pla
        .assert * = $8029, error
        bra L_8032

; ---- Sound request ----
        .a8
L_802B:
        .assert * = $802B, error
        phx
        phy
        php
        sep #$10
        ldy #$00
L_8032:
        .assert * = $8032, error
        sep #$31
        ldx a:$09D3
        sta a:$09A2,x
        tya
        sta a:$09A3,x
        inx
        inx
        txa
        and #$1E
        sta a:$09D3
        plp
        ply
        plx
        rtl

; ---- Colour list loaders ----
L_804A:
        .assert * = $804A, error
        php
        phd
        sep #$20
        rep #$10
        .i16
        stx a:$0002
        stz a:$0003
        asl a:$0002
        bra L_8067
L_805B:
        .assert * = $805B, error
        php
        phd
        sep #$20
        rep #$10
        stz a:$0002
        stz a:$0003
L_8067:
        .assert * = $8067, error
        pea $0000
        pld
        lda a:$8180,y
        sta z:$10
        lda a:$8181,y
        sta z:$11
        lda #$0C
        sta z:$16
        stz z:$01
L_807B:
        .assert * = $807B, error
        sep #$30
        .i8
        ldy #$00
        lda ($10),y
        beq L_80AE
        sta z:$00
        ldy #$01
        rep #$31
        .a16
        .i16
        lda ($10),y
        sta z:$14
        iny
        iny
        lda ($10),y
        and #$00FF
        asl a
        adc z:$02
        tax
        lda z:$10
        adc #$0004
        sta z:$10
        ldy #$0000
L_80A0:
        lda [$14],y
        sta a:$0300,x
        iny
        iny
        inx
        inx
        dec z:$00
        bne L_80A0
        bra L_807B
        .a8
        .i8
L_80AE:
        lda #$01
        sta z:$A1
        pld
        plp
        rtl

; ---- Fixed palette copies ----
        .res $81A6 - *, $DB
L_81A6:
        .assert * = $81A6, error
        phb
        rep #$30
        .a16
        .i16
        ldx #$B180
        ldy #$0320
        lda #$001F
        .assert * = $81B2, error
        .byte $54, $00, $0C             ; MVN from bank $0C to bank $00
        sep #$30
        .a8
        .i8
        plb
        inc a:$00A1
        rtl
L_81BC:
        .assert * = $81BC, error
        phb
        rep #$30
        .a16
        .i16
        ldx #$B1A0
        ldy #$0340
        lda #$001F
        .assert * = $81C8, error
        .byte $54, $00, $0C             ; MVN from bank $0C to bank $00
        sep #$30
        .a8
        .i8
        plb
        inc a:$00A1
        .assert * = $81D1, error
        rtl

; ---- Data-bank write scripts ----
        .res $827C - *, $DB
        .a16
        .i16
L_827C:
        .assert * = $827C, error
        jsr L_8280
L_827F:
        .assert * = $827F, error
        rtl
; Y = the offset of the script's pointer in the directory at $A842 (low byte only).
L_8280:
        .assert * = $8280, error
        phd
        php
        lda #$0000
        tcd
        sep #$30
        .a8
        .i8
        lda a:$A842,y
        sta z:$10
        lda a:$A843,y
        sta z:$11
        ldy #$00
@group:
        lda ($10),y
        beq @done
        iny
        sta z:$00
        lda ($10),y
        iny
        sta z:$02
@run:
        lda ($10),y
        iny
        sta z:$14
        lda ($10),y
        iny
        sta z:$15
        ldx z:$02
@byte:
        lda ($10),y
        iny
        sta ($14)
        dex
        beq @next
        rep #$20
        .a16
        inc z:$14
        sep #$20
        .a8
        bra @byte
@next:
        dec z:$00
        bne @run
        bra @group
@done:
        plp
        pld
        rts
