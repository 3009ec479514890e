; The 65816 code of the translated routines of $00:A800-$00:CFFF and the jump tables
; they read, at their ROM addresses, as the game's program holds them. The game tests
; load it into a synthetic cartridge image, let a native routine yield at one of its
; blocks and finish the routine in the interpreter, and compare both runs.
; Each label asserts the address of its block; $DB (STP) fills what lies between.
.p816
.smart off

.segment "CODE"
        .org $8000
        .res $AC70 - *, $DB
L_AC70:
        .assert * = $AC70, error
        dec z:$DE
        bne L_AC78
L_AC74:
        .assert * = $AC74, error
        inc z:$D4
        inc z:$D4
L_AC78:
        .assert * = $AC78, error
        rts
L_AC79:
        .assert * = $AC79, error
        lda a:$09CB
        .a8
        and #$03
        bne L_AC9E
L_AC80:
        .assert * = $AC80, error
        inc a:$00CB
        inc a:$00CC
        inc a:$00CD
        lda a:$00CB
        .a8
        and #$1F
        .a8
        cmp #$1F
        bne L_AC9E
L_AC92:
        .assert * = $AC92, error
        inc z:$D4
        inc z:$D4
        rep #$20
        .a16
        lda #$FEC8
        sta a:$00B5
L_AC9E:
        .assert * = $AC9E, error
        rts
L_AC9F:
        .assert * = $AC9F, error
        lda a:$09CB
        .a8
        and #$03
        bne L_ACB7
L_ACA6:
        .assert * = $ACA6, error
        dec a:$00CC
        dec a:$00CD
        lda a:$00CC
        .a8
        and #$1F
        bne L_ACB7
L_ACB3:
        .assert * = $ACB3, error
        inc z:$D4
        inc z:$D4
L_ACB7:
        .assert * = $ACB7, error
        rts
L_ACB8:
        .assert * = $ACB8, error
        lda a:$09CB
        .a8
        and #$07
        bne L_ACD1
L_ACBF:
        .assert * = $ACBF, error
        dec a:$00CB
        lda a:$00CB
        .a8
        and #$1F
        bne L_ACD1
L_ACC9:
        .assert * = $ACC9, error
        inc z:$D4
        inc z:$D4
        .a8
        lda #$78
        sta z:$DE
L_ACD1:
        .assert * = $ACD1, error
        rts
        .res $AD57 - *, $DB
L_AD57:
        .assert * = $AD57, error
        dec z:$DE
        bne L_AD72
L_AD5B:
        .assert * = $AD5B, error
        .a8
        lda #$40
        sta a:$1F5E
        .a8
        lda #$52
        jsl $00E97B
L_AD66:
        .assert * = $AD66, error
        .a8
        lda #$01
        sta a:$1F48
        sta a:$1F4B
        inc z:$D4
        inc z:$D4
L_AD72:
        .assert * = $AD72, error
        rts
L_AD73:
        .assert * = $AD73, error
        lda a:$0060
        bne L_AD8C
L_AD78:
        .assert * = $AD78, error
        inc z:$D3
        inc z:$D3
        stz z:$D4
        .a8
        lda #$04
        trb a:$00C1
        .a8
        lda #$B4
        sta z:$DE
        .i8
        ldy #$02
        jsr $8561
L_AD8C:
        .assert * = $AD8C, error
        rts
        .res $AEF4 - *, $DB
L_AEF4:
        .assert * = $AEF4, error
        rep #$20
        lda a:$09E0
        sec
        .a16
        sbc #$0008
        sta a:$0CD0
        lda z:$D6
        sec
        .a16
        sbc #$0008
        sta z:$D6
        bpl L_AF1D
L_AF0A:
        .assert * = $AF0A, error
        sep #$20
        inc z:$D4
        inc z:$D4
        .a8
        lda #$40
        sta a:$1F5E
        stz z:$DE
        .a8
        lda #$92
        jsl $00E97B
L_AF1D:
        .assert * = $AF1D, error
        phd
        pea $00D6
        pld
        jsl $03B97C
L_AF26:
        .assert * = $AF26, error
        pld
        sep #$20
        rtl
        .res $AF4A - *, $DB
L_AF4A:
        .assert * = $AF4A, error
        rep #$30
        phb
        .i16
        ldx #$8972
        .i16
        ldy #$08D1
        .a16
        lda #$000D
        mvn #$06,#$00
        .i16
        ldx #$8980
        .i16
        ldy #$0952
        .a16
        lda #$000A
        mvn #$06,#$00
        plb
        sep #$30
        .a8
        lda #$02
        sta a:$00C9
        stz a:$00C5
        stz a:$00C6
        .a8
        lda #$03
        sta a:$00C8
        .a8
        lda #$03
        sta a:$00CA
        inc z:$D4
        inc z:$D4
        .a8
        lda #$78
        sta z:$E0
        stz z:$E1
        .a8
        lda #$13
        sta a:$1F18
        .a8
        lda #$69
        sta z:$DF
        rts
L_AF91:
        .assert * = $AF91, error
        dec z:$E0
        bne L_AFA8
L_AF95:
        .assert * = $AF95, error
        lda a:$1F18
        .a8
        cmp #$22
        bpl L_AFA0
L_AF9C:
        .assert * = $AF9C, error
        jsl $00B1DC
L_AFA0:
        .assert * = $AFA0, error
        inc z:$D4
        inc z:$D4
        .a8
        lda #$3C
        sta z:$E0
L_AFA8:
        .assert * = $AFA8, error
        rts
L_AFA9:
        .assert * = $AFA9, error
        lda a:$0040
        bne L_AFCF
L_AFAE:
        .assert * = $AFAE, error
        dec z:$E0
        bne L_AFCF
L_AFB2:
        .assert * = $AFB2, error
        inc z:$D4
        inc z:$D4
        jsr $B1A9
L_AFB9:
        .assert * = $AFB9, error
        .a8
        lda #$40
        sta a:$1F5E
        lda z:$DF
        .a8
        ora #$80
        jsl $00E97B
L_AFC6:
        .assert * = $AFC6, error
        inc a:$1F18
        inc z:$DF
        .a8
        lda #$F0
        sta z:$E0
L_AFCF:
        .assert * = $AFCF, error
        rts
L_AFD0:
        .assert * = $AFD0, error
        lda a:$0060
        bne L_AFE2
L_AFD5:
        .assert * = $AFD5, error
        inc z:$D4
        inc z:$D4
        lda z:$E1
        jsr $B12E
L_AFDE:
        .assert * = $AFDE, error
        inc z:$E1
        inc z:$E1
L_AFE2:
        .assert * = $AFE2, error
        rts
L_AFE3:
        .assert * = $AFE3, error
        rep #$10
        .i16
        ldx #$0180
        .a8
        lda #$10
        sta a:$0008
        stz a:$0009
        jsl $02E016
L_AFF4:
        .assert * = $AFF4, error
        bcs L_AFFA
L_AFF6:
        .assert * = $AFF6, error
        inc z:$D4
        inc z:$D4
L_AFFA:
        .assert * = $AFFA, error
        rts
        .res $B00F - *, $DB
L_B00F:
        .assert * = $B00F, error
        rep #$10
        .i16
        ldx #$0180
        .a8
        lda #$10
        sta a:$0008
        stz a:$0009
        jsl $02E016
L_B020:
        .assert * = $B020, error
        bcs L_B03E
L_B022:
        .assert * = $B022, error
        stz z:$DE
        .a8
        lda #$78
        sta z:$E0
        lda z:$DF
        .a8
        cmp #$7A
        bcc L_B03A
L_B02E:
        .assert * = $B02E, error
        stz a:$08D1
        stz a:$00C9
        .a8
        lda #$12
        sta z:$D4
        bra L_B03E
L_B03A:
        .assert * = $B03A, error
        .a8
        lda #$06
        sta z:$D4
L_B03E:
        .assert * = $B03E, error
        rts
L_B03F:
        .assert * = $B03F, error
        dec z:$E0
        bne L_B04F
L_B043:
        .assert * = $B043, error
        inc z:$D4
        inc z:$D4
        stz a:$08D8
        jsr $9571
L_B04D:
        .assert * = $B04D, error
        bra L_B050
L_B04F:
        .assert * = $B04F, error
        rts
L_B050:
        .assert * = $B050, error
        rep #$20
        lda z:$DA
        clc
        .a16
        adc #$0004
        sta z:$DA
        lda z:$DC
        sec
        .a16
        sbc #$0004
        sta z:$DC
        cmp z:$DA
        bmi L_B069
L_B066:
        .assert * = $B066, error
        jmp $AF1D
L_B069:
        .assert * = $B069, error
        sep #$20
        .a8
        lda #$FF
        sta a:$1F36
        rts
        .res $B0CA - *, $DB
L_B0CA:
        .assert * = $B0CA, error
        dec z:$E0
        bne L_B0D4
L_B0CE:
        .assert * = $B0CE, error
        .a8
        lda #$04
        sta z:$D4
        stz z:$D5
L_B0D4:
        .assert * = $B0D4, error
        rts
        .res $B0EC - *, $DB
L_B0EC:
        .assert * = $B0EC, error
        .a8
        lda #$48
        jsr $8691
L_B0F1:
        .assert * = $B0F1, error
        .a8
        lda #$02
        sta z:$D5
        rts
L_B0F6:
        .assert * = $B0F6, error
        .a8
        lda #$49
        jsr $8691
L_B0FB:
        .assert * = $B0FB, error
        .a8
        lda #$04
        sta z:$D5
        rts
L_B100:
        .assert * = $B100, error
        .a8
        lda #$4A
        jsr $8691
L_B105:
        .assert * = $B105, error
        stz a:$1F55
        .a8
        lda #$4B
        sta a:$1F56
        .a8
        lda #$06
        sta z:$D5
        rts
L_B112:
        .assert * = $B112, error
        jsl $07FBDB
L_B116:
        .assert * = $B116, error
        beq L_B11C
L_B118:
        .assert * = $B118, error
        .a8
        lda #$08
        sta z:$D5
L_B11C:
        .assert * = $B11C, error
        rts
        .res $B12E - *, $DB
L_B12E:
        .assert * = $B12E, error
        sep #$30
        sta a:$0000
        tay
        lsr a
        sta a:$0002
        lda z:$DF
        .a8
        cmp #$79
        bpl L_B15A
L_B13E:
        .assert * = $B13E, error
        inc z:$DE
        rep #$20
        lda a:$898B,y
        .a16
        cmp #$FFFF
        beq L_B15A
L_B14A:
        .assert * = $B14A, error
        jsr $B15D
L_B14D:
        .assert * = $B14D, error
        lda a:$0000
        bne L_B15A
L_B152:
        .assert * = $B152, error
        .a8
        lda #$0F
        sta a:$0002
        jsr $B15D
L_B15A:
        .assert * = $B15A, error
        sep #$30
L_B15C:
        .assert * = $B15C, error
        rts
L_B15D:
        .assert * = $B15D, error
        sep #$30
        jsl $02D8A7
L_B163:
        .assert * = $B163, error
        bne L_B1A6
L_B165:
        .assert * = $B165, error
        inc a:$0000,x
        .a8
        lda #$66
        sta a:$000A,x
        .a8
        lda #$00
        xba
        lda a:$0000
        tay
        lda a:$0002
        clc
        .a8
        adc #$2F
        sta a:$000B,x
        .a8
        lda #$60
        sta a:$0011,x
        .a8
        lda #$FF
        sta a:$0010,x
        .a8
        lda #$20
        sta a:$0002,x
        rep #$20
        .a16
        lda #$0038
        sta a:$0005,x
        .a16
        lda #$0740
        sta a:$0008,x
        lda a:$898B,y
        sta a:$0031,x
        .a16
        lda #$00DE
        sta a:$000C,x
L_B1A6:
        .assert * = $B1A6, error
        sep #$30
L_B1A8:
        .assert * = $B1A8, error
        rts
L_B1A9:
        .assert * = $B1A9, error
        rep #$30
        phb
        .i16
        ldy #$CAC0
        .i16
        ldx #$0480
        .a16
        lda #$001F
        mvn #$00,#$7F
        plb
        .i16
        ldx #$0020
        .a16
        lda #$0000
L_B1BF:
        .assert * = $B1BF, error
        sta a:$0480,x
        dex
        dex
        bpl L_B1BF
L_B1C6:
        .assert * = $B1C6, error
        sep #$30
        rts
        .res $B1DC - *, $DB
L_B1DC:
        .assert * = $B1DC, error
        jsr $B1E0
L_B1DF:
        .assert * = $B1DF, error
        rtl
L_B1E0:
        .assert * = $B1E0, error
        phx
        phy
        php
        phd
        rep #$20
        .a16
        lda #$0000
        tcd
        sep #$10
        .a16
        lda #$B1FC
        .i8
        ldx #$10
        stx a:$0040
        jsr $81A3
L_B1F7:
        .assert * = $B1F7, error
        pld
        plp
        ply
        plx
        rts
        .res $B297 - *, $DB
L_B297:
        .assert * = $B297, error
        php
        rep #$30
        .i16
        ldx #$03FE
        .a16
        lda #$0000
L_B2A0:
        .assert * = $B2A0, error
        sta f:$7F8000,x
        dex
        dex
        bpl L_B2A0
L_B2A8:
        .assert * = $B2A8, error
        plp
        rts
        .res $B4FF - *, $DB
L_B4FF:
        .assert * = $B4FF, error
        jsr $B503
L_B502:
        .assert * = $B502, error
        rtl
L_B503:
        .assert * = $B503, error
        phx
        phy
        php
        phd
        rep #$20
        .a16
        lda #$0000
        tcd
        sep #$10
        .a16
        lda #$B51C
        .i8
        ldx #$10
        jsr $81A3
L_B517:
        .assert * = $B517, error
        pld
        plp
        ply
        plx
        rts
        .res $B5A5 - *, $DB
L_B5A5:
        .assert * = $B5A5, error
        jsr $B5A9
L_B5A8:
        .assert * = $B5A8, error
        rtl
L_B5A9:
        .assert * = $B5A9, error
        phx
        phy
        php
        phd
        sep #$20
        .a8
        lda #$04
        tsb a:$1F5D
        rep #$20
        .a16
        lda #$0000
        tcd
        sep #$10
        .a16
        lda #$B5CC
        .i8
        ldx #$20
        stx a:$0050
        jsr $81A3
L_B5C7:
        .assert * = $B5C7, error
        pld
        plp
        ply
        plx
        rts
        .res $B67A - *, $DB
L_B67A:
        .assert * = $B67A, error
        phd
        pea $0000
        pld
        jsr $B684
L_B682:
        .assert * = $B682, error
        pld
        rtl
L_B684:
        .assert * = $B684, error
        php
        rep #$30
        stz z:$02
        jmp L_B6B1
        .res $B6B1 - *, $DB
L_B6B1:
        .assert * = $B6B1, error
        lda a:$1F1A
        .a16
        and #$00FF
        asl a
        clc
        adc z:$02
        sta z:$00
        lda a:$1FAE
        .a16
        and #$00FF
        asl a
        tay
        lda a:$A172,y
        clc
        adc z:$00
        tay
        lda a:$A172,y
        tay
L_B6D0:
        .assert * = $B6D0, error
        lda a:$A172,y
        .a16
        cmp #$FFFF
        beq L_B708
L_B6D8:
        .assert * = $B6D8, error
        sta z:$10
        .a16
        lda #$000C
        sta z:$12
        lda a:$A174,y
        .a16
        and #$00FF
        asl a
        tax
        pea $060C
        plb
        phy
        .a16
        lda #$0010
        sta z:$02
        .i16
        ldy #$0000
L_B6F4:
        .assert * = $B6F4, error
        lda ($10),y
        sta a:$0300,x
        inx
        inx
        iny
        iny
        dec z:$02
        bne L_B6F4
L_B701:
        .assert * = $B701, error
        ply
        iny
        iny
        iny
        plb
        bra L_B6D0
L_B708:
        .assert * = $B708, error
        inc a:$00A1
        plp
        rts
        .res $B711 - *, $DB   ; GAP
L_B711:
        .assert * = $B711, error
        phx
        phy
        php
        phd
        rep #$20
        .a16
        lda #$0000
        tcd
        sep #$10
        .a16
        lda #$B730
        .i8
        ldx #$60
        jsr $81A3
L_B725:
        .assert * = $B725, error
        sep #$20
        .a8
        lda #$01
        sta z:$F5
        pld
        plp
        ply
        plx
        rts
        .res $B840 - *, $DB
L_B840:
        .assert * = $B840, error
        pha
        clc
        adc a:$1FE6
        sta z:$02
        lda a:$1FE4
        sta z:$00
        jsr $B913
L_B84F:
        .assert * = $B84F, error
        pla
        sec
        .a16
        sbc #$0010
        rts
L_B855:
        .assert * = $B855, error
        phb
        phd
        php
        rep #$30
        .a16
        lda #$0000
        tcd
        jsr $BCD5
L_B861:
        .assert * = $B861, error
        jsr $B913
L_B864:
        .assert * = $B864, error
        plp
        pld
        plb
        rts
        .res $B87B - *, $DB
L_B87B:
        .assert * = $B87B, error
        php
        phd
        phb
        rep #$30
        .a16
        lda #$0000
        tcd
        jsr $BC9E
L_B887:
        .assert * = $B887, error
        bra L_B895
L_B889:
        .assert * = $B889, error
        php
        phd
        phb
        rep #$30
        .a16
        lda #$0000
        tcd
        jsr $BCD5
L_B895:
        .assert * = $B895, error
        jsr $B8A9
L_B898:
        .assert * = $B898, error
        beq L_B89D
L_B89A:
        .assert * = $B89A, error
        jsr $B8CB
L_B89D:
        .assert * = $B89D, error
        jsr $B8BA
L_B8A0:
        .assert * = $B8A0, error
        beq L_B8A5
L_B8A2:
        .assert * = $B8A2, error
        jsr $B8EB
L_B8A5:
        .assert * = $B8A5, error
        plb
        pld
        plp
        rts
L_B8A9:
        .assert * = $B8A9, error
        lda a:$1FE4
        .a16
        and #$FFF8
        sta z:$00
        lda a:$1FE8
        .a16
        and #$FFF8
        cmp z:$00
        rts
L_B8BA:
        .assert * = $B8BA, error
        lda a:$1FE6
        .a16
        and #$FFF8
        sta z:$00
        lda a:$1FEA
        .a16
        and #$FFF8
        cmp z:$00
        rts
L_B8CB:
        .assert * = $B8CB, error
        bmi L_B8DA
L_B8CD:
        .assert * = $B8CD, error
        lda a:$1FE4
        sta z:$00
        lda a:$1FE6
        sta z:$02
        jmp $B90B
L_B8DA:
        .assert * = $B8DA, error
        lda a:$1FE4
        clc
        .a16
        adc #$0100
        sta z:$00
        lda a:$1FE6
        sta z:$02
        jmp $B90B
L_B8EB:
        .assert * = $B8EB, error
        bmi L_B8FA
L_B8ED:
        .assert * = $B8ED, error
        lda a:$1FE6
        sta z:$02
        lda a:$1FE4
        sta z:$00
        jmp $B913
L_B8FA:
        .assert * = $B8FA, error
        lda a:$1FE6
        clc
        .a16
        adc #$00E8
        sta z:$02
        lda a:$1FE4
        sta z:$00
        jmp $B913
L_B90B:
        .assert * = $B90B, error
        php
        rep #$30
        jsr $B91B
L_B911:
        .assert * = $B911, error
        plp
        rts
L_B913:
        .assert * = $B913, error
        php
        rep #$30
        jsr $BA32
L_B919:
        .assert * = $B919, error
        plp
        rts
L_B91B:
        .assert * = $B91B, error
        jsr $BC60
L_B91E:
        .assert * = $B91E, error
        lda z:$10
        .a16
        and #$FC1F
        sep #$20
        rep #$10
        ldx a:$00A6
        sta f:$7EF001,x
        inc a
        sta f:$7EF045,x
        xba
        sta f:$7EF002,x
        sta f:$7EF046,x
        .a8
        lda #$81
        sta f:$7EF000,x
        sta f:$7EF044,x
        .a8
        lda #$40
        sta f:$7EF003,x
        sta f:$7EF047,x
        inx
        inx
        inx
        inx
        rep #$30
        lda z:$02
        .a16
        and #$00F0
        lsr a
        lsr a
        pha
        sta z:$0E
        txa
        clc
        adc z:$0E
        tax
        pla
        lsr a
        lsr a
        sta z:$04
        .a16
        lda #$0010
        sta z:$06
        sec
        sbc z:$04
        sta z:$04
L_B974:
        .assert * = $B974, error
        sep #$20
        .a8
        lda #$7E
        pha
        plb
        lda ($14)
        rep #$20
        .a16
        and #$00FF
        xba
        asl a
        clc
        adc f:$001FEC
        sta z:$0E
        lda z:$00
        .a16
        and #$00F0
        lsr a
        lsr a
        lsr a
        clc
        adc z:$0E
        sta z:$0E
        lda z:$02
        .a16
        and #$00F0
        asl a
        clc
        adc z:$0E
        sta z:$18
L_B9A2:
        .assert * = $B9A2, error
        sep #$20
        .a8
        lda #$7E
        pha
        plb
        rep #$20
        lda ($18)
        asl a
        asl a
        asl a
        clc
        adc f:$001FEE
        sta z:$1C
        sep #$20
        lda f:$001FF0
        pha
        plb
        rep #$20
        lda ($1C)
        inc z:$1C
        inc z:$1C
        sta f:$7EF000,x
        lda ($1C)
        inc z:$1C
        inc z:$1C
        sta f:$7EF044,x
        inx
        inx
        lda ($1C)
        inc z:$1C
        inc z:$1C
        sta f:$7EF000,x
        lda ($1C)
        inc z:$1C
        inc z:$1C
        sta f:$7EF044,x
        inx
        inx
        lda z:$18
        clc
        .a16
        adc #$0020
        sta z:$18
        dec z:$06
        beq L_BA23
L_B9F8:
        .assert * = $B9F8, error
        dec z:$04
        bne L_B9A2
L_B9FC:
        .assert * = $B9FC, error
        txa
        sec
        .a16
        sbc #$0040
        tax
        lda z:$14
        sec
        sbc a:$1FF1
        clc
        .a16
        adc #$0020
        .a16
        and #$03FF
        clc
        adc a:$1FF1
        sta z:$14
        lda z:$02
        .a16
        and #$FF00
        clc
        .a16
        adc #$0100
        sta z:$02
        jmp L_B974
L_BA23:
        .assert * = $BA23, error
        rep #$20
        lda a:$00A6
        clc
        .a16
        adc #$0088
        sta a:$00A6
        rep #$20
        rts
L_BA32:
        .assert * = $BA32, error
        jsr $BC60
L_BA35:
        .assert * = $BA35, error
        lda z:$00
        .a16
        and #$00F0
        lsr a
        lsr a
        lsr a
        lsr a
        sta z:$04
        .a16
        lda #$0010
        sec
        sbc z:$04
        sta z:$04
        .a16
        lda #$0012
        sec
        sbc z:$04
        sta z:$06
        lda a:$00A6
        .a16
        and #$07FF
        clc
        .a16
        adc #$F000
        sta z:$20
        lda z:$04
        asl a
        asl a
        .a16
        adc #$0004
        adc z:$20
        sta z:$24
        .a16
        lda #$007E
        sta z:$22
        sta z:$26
L_BA6E:
        .assert * = $BA6E, error
        sep #$30
L_BA70:
        .assert * = $BA70, error
        .i8
        ldy #$00
        .a8
        lda #$80
        sta [$20],y
        sta [$24],y
        iny
        rep #$20
        lda z:$10
        sta [$20],y
        clc
        .a16
        adc #$0020
        sta [$24],y
        iny
        iny
        sep #$20
        lda z:$04
        asl a
        asl a
        sta [$20],y
        sta [$24],y
        iny
        sep #$20
        .a8
        lda #$7E
        pha
        plb
        lda ($14)
        rep #$20
        .a16
        and #$00FF
        xba
        asl a
        clc
        adc f:$001FEC
        sta z:$0E
        lda z:$00
        .a16
        and #$00F0
        lsr a
        lsr a
        lsr a
        clc
        adc z:$0E
        sta z:$0E
        lda z:$02
        .a16
        and #$00F0
        asl a
        clc
        adc z:$0E
        sta z:$18
L_BAC0:
        .assert * = $BAC0, error
        sep #$20
        .a8
        lda #$7E
        pha
        plb
        rep #$20
        lda ($18)
        asl a
        asl a
        asl a
        clc
        adc f:$001FEE
        sta z:$1C
        sep #$20
        lda f:$001FF0
        pha
        plb
        rep #$20
        lda ($1C)
        inc z:$1C
        inc z:$1C
        sta [$20],y
        iny
        iny
        lda ($1C)
        inc z:$1C
        inc z:$1C
        sta [$20],y
        dey
        dey
        lda ($1C)
        inc z:$1C
        inc z:$1C
        sta [$24],y
        iny
        iny
        lda ($1C)
        inc z:$1C
        inc z:$1C
        sta [$24],y
        iny
        iny
        inc z:$18
        inc z:$18
        dec z:$04
        bne L_BAC0
L_BB0E:
        .assert * = $BB0E, error
        lda z:$06
        beq L_BB60
L_BB12:
        .assert * = $BB12, error
        tya
        clc
        adc z:$24
        sta z:$20
        lda z:$06
        .a16
        cmp #$0010
        bcc L_BB2C
L_BB1F:
        .assert * = $BB1F, error
        sec
        .a16
        sbc #$0010
        sta z:$06
        .a16
        lda #$0010
        sta z:$04
        bra L_BB30
L_BB2C:
        .assert * = $BB2C, error
        sta z:$04
        stz z:$06
L_BB30:
        .assert * = $BB30, error
        asl a
        asl a
        clc
        .a16
        adc #$0004
        adc z:$20
        sta z:$24
        lda z:$14
        inc a
        .a16
        and #$001F
        sta z:$0E
        lda z:$14
        .a16
        and #$FFE0
        ora z:$0E
        sta z:$14
        lda z:$00
        .a16
        ora #$00FF
        inc a
        sta z:$00
        lda z:$10
        .a16
        eor #$0400
        .a16
        and #$FFE0
        sta z:$10
        jmp L_BA6E
L_BB60:
        .assert * = $BB60, error
        tya
        clc
        adc z:$24
        sec
        .a16
        sbc #$F000
        sta a:$00A6
        rts
L_BB6C:
        .assert * = $BB6C, error
        jsr $BB70
L_BB6F:
        .assert * = $BB6F, error
        rtl
L_BB70:
        .assert * = $BB70, error
        phb
        phd
        php
        rep #$30
        .a16
        lda #$0000
        tcd
        jsr $BC9E
L_BB7C:
        .assert * = $BB7C, error
        lda z:$00
        sec
        sbc a:$1FE4
        clc
        .a16
        adc #$0010
        bpl L_BB8B
L_BB88:
        .assert * = $BB88, error
        jmp L_BC5C
L_BB8B:
        .assert * = $BB8B, error
        .a16
        cmp #$0120
        bmi L_BB93
L_BB90:
        .assert * = $BB90, error
        jmp L_BC5C
L_BB93:
        .assert * = $BB93, error
        lda z:$02
        sec
        sbc a:$1FE6
        clc
        .a16
        adc #$0010
        bpl L_BBA2
L_BB9F:
        .assert * = $BB9F, error
        jmp L_BC5C
L_BBA2:
        .assert * = $BBA2, error
        .a16
        cmp #$0100
        bmi L_BBAA
L_BBA7:
        .assert * = $BBA7, error
        jmp L_BC5C
L_BBAA:
        .assert * = $BBAA, error
        jsr $BC60
L_BBAD:
        .assert * = $BBAD, error
        sep #$20
        rep #$10
        ldx a:$00A6
        .a8
        lda #$80
        sta f:$7EF000,x
        sta f:$7EF008,x
        inx
        rep #$20
        lda z:$10
        sta f:$7EF000,x
        clc
        .a16
        adc #$0020
        sta f:$7EF008,x
        inx
        inx
        sep #$20
        .a8
        lda #$04
        sta f:$7EF000,x
        sta f:$7EF008,x
        inx
        sep #$20
        .a8
        lda #$7E
        pha
        plb
        lda ($14)
        rep #$20
        .a16
        and #$00FF
        xba
        asl a
        clc
        adc f:$001FEC
        sta z:$0E
        lda z:$00
        .a16
        and #$00F0
        lsr a
        lsr a
        lsr a
        clc
        adc z:$0E
        sta z:$0E
        lda z:$02
        .a16
        and #$00F0
        asl a
        clc
        adc z:$0E
        sta z:$18
        sep #$20
        .a8
        lda #$7E
        pha
        plb
        rep #$20
        lda ($18)
        asl a
        asl a
        asl a
        clc
        adc f:$001FEE
        sta z:$1C
        sep #$20
        lda f:$001FF0
        pha
        plb
        rep #$20
        lda ($1C)
        inc z:$1C
        inc z:$1C
        sta f:$7EF000,x
        lda ($1C)
        inc z:$1C
        inc z:$1C
        sta f:$7EF002,x
        lda ($1C)
        inc z:$1C
        inc z:$1C
        sta f:$7EF008,x
        lda ($1C)
        inc z:$1C
        inc z:$1C
        sta f:$7EF00A,x
        lda a:$00A6
        clc
        .a16
        adc #$0010
        sta a:$00A6
L_BC5C:
        .assert * = $BC5C, error
        plp
        pld
        plb
        rts
L_BC60:
        .assert * = $BC60, error
        lda z:$00
        .a16
        and #$0100
        asl a
        asl a
        clc
        adc a:$1FE2
        sta z:$10
        lda z:$00
        .a16
        and #$00F0
        lsr a
        lsr a
        lsr a
        sta z:$0E
        lda z:$02
        asl a
        .a16
        and #$01E0
        asl a
        clc
        adc z:$0E
        adc z:$10
        sta z:$10
        lda z:$00
        xba
        .a16
        and #$001F
        sta z:$0E
        lda z:$02
        .a16
        and #$1F00
        lsr a
        lsr a
        lsr a
        clc
        adc z:$0E
        adc a:$1FF1
        sta z:$14
        rts
L_BC9E:
        .assert * = $BC9E, error
        .a16
        lda #$5000
        sta a:$1FE2
        lda a:$1E5D
        sta a:$1FE4
        lda a:$1E60
        sta a:$1FE6
        lda a:$1E7A
        sta a:$1FE8
        lda a:$1E7C
        sta a:$1FEA
        .a16
        lda #$E800
        sta a:$1FF1
        .a16
        lda #$2800
        sta a:$1FEC
        lda a:$09C5
        sta a:$1FEE
        lda a:$09C6
        sta a:$1FEF
        rts
L_BCD5:
        .assert * = $BCD5, error
        .a16
        lda #$5800
        sta a:$1FE2
        lda a:$1E9D
        sta a:$1FE4
        lda a:$1EA0
        sta a:$1FE6
        lda a:$1EBA
        sta a:$1FE8
        lda a:$1EBC
        sta a:$1FEA
        .a16
        lda #$EC00
        sta a:$1FF1
        .a16
        lda #$A600
        sta a:$1FEC
        lda a:$09C8
        sta a:$1FEE
        lda a:$09C9
        sta a:$1FEF
        rts
L_BD0C:
        .assert * = $BD0C, error
        php
        sep #$30
        jsr $BE81
L_BD12:
        .assert * = $BD12, error
        jsr $BE98
L_BD15:
        .assert * = $BD15, error
        rep #$20
        stz z:$D6
        lda a:$89B3,x
        sta z:$10
        lda a:$89B5,x
        sta z:$12
        lda a:$8A22,x
        sta z:$18
        lda a:$8A24,x
        sta z:$1A
        lda a:$8A91,x
        sta z:$20
        lda a:$8A93,x
        sta z:$22
        lda a:$8B00,x
        sta a:$09C5
        lda a:$8B6F,x
        sta a:$09C2
        sep #$20
        lda a:$8B02,x
        sta a:$09C7
        lda a:$8B71,x
        sta a:$09C4
        jsr $BD90
L_BD54:
        .assert * = $BD54, error
        sep #$30
        jsr $BE98
L_BD59:
        .assert * = $BD59, error
        rep #$20
        inc z:$D6
        inc z:$D6
        lda a:$8BDE,x
        sta z:$10
        lda a:$8BE0,x
        sta z:$12
        lda a:$8C4D,x
        sta z:$18
        lda a:$8C4F,x
        sta z:$1A
        lda a:$8CBC,x
        sta z:$20
        lda a:$8CBE,x
        sta z:$22
        lda a:$8D2B,x
        sta a:$09C8
        sep #$20
        lda a:$8D2D,x
        sta a:$09CA
        jsr $BD90
L_BD8E:
        .assert * = $BD8E, error
        plp
        rts
L_BD90:
        .assert * = $BD90, error
        rep #$10
        jsr $BE3B
L_BD95:
        .assert * = $BD95, error
        .i16
        ldy #$0000
        lda [$10],y
        sta z:$00
        iny
        lda [$10],y
        sta z:$01
        iny
        iny
        .a8
        lda #$00
        xba
        lda z:$D6
        tax
        lda a:$89AB,x
        sta z:$04
        lda a:$89AC,x
        sta z:$05
L_BDB3:
        .assert * = $BDB3, error
        ldx z:$04
        lda z:$00
        sta z:$02
L_BDB9:
        .assert * = $BDB9, error
        lda [$10],y
        sta f:$7EE800,x
        iny
        inx
        dec z:$02
        bne L_BDB9
L_BDC5:
        .assert * = $BDC5, error
        lda z:$04
        clc
        .a8
        adc #$20
        sta z:$04
        lda z:$05
        .a8
        adc #$00
        sta z:$05
        dec z:$01
        bne L_BDB3
L_BDD6:
        .assert * = $BDD6, error
        rep #$30
        .i16
        ldy #$0002
        lda [$10],y
        .a16
        and #$00FF
        sta z:$00
        lda z:$D6
        tax
        lda a:$89AF,x
        tax
        .i16
        ldy #$0000
L_BDEC:
        .assert * = $BDEC, error
        phy
        .a16
        lda #$0008
        sta z:$02
L_BDF2:
        .assert * = $BDF2, error
        .a16
        lda #$0008
        sta z:$04
L_BDF7:
        .assert * = $BDF7, error
        phy
        lda [$18],y
        asl a
        asl a
        asl a
        tay
        lda [$20],y
        sta f:$7E2800,x
        iny
        iny
        lda [$20],y
        sta f:$7E2802,x
        iny
        iny
        lda [$20],y
        sta f:$7E2820,x
        iny
        iny
        lda [$20],y
        sta f:$7E2822,x
        ply
        iny
        iny
        inx
        inx
        inx
        inx
        dec z:$04
        bne L_BDF7
L_BE27:
        .assert * = $BE27, error
        txa
        clc
        .a16
        adc #$0020
        tax
        dec z:$02
        bne L_BDF2
L_BE31:
        .assert * = $BE31, error
        pla
        .a16
        adc #$0080
        tay
        dec z:$00
        bne L_BDEC
L_BE3A:
        .assert * = $BE3A, error
        rts
L_BE3B:
        .assert * = $BE3B, error
        .i16
        ldx #$0000
        txy
        lda [$10],y
        sta f:$7EF000
        iny
        lda [$10],y
        sta f:$7EF001
        iny
        lda [$10],y
        sta f:$7EF002
        iny
L_BE54:
        .assert * = $BE54, error
        lda [$10],y
        .a8
        cmp #$FF
        beq L_BE74
L_BE5A:
        .assert * = $BE5A, error
        sta z:$01
        .a8
        and #$7F
        sta z:$00
        iny
        lda [$10],y
        iny
L_BE64:
        .assert * = $BE64, error
        sta f:$7EF003,x
        bit z:$01
        bmi L_BE6D
L_BE6C:
        .assert * = $BE6C, error
        inc a
L_BE6D:
        .assert * = $BE6D, error
        inx
        dec z:$00
        bne L_BE64
L_BE72:
        .assert * = $BE72, error
        bra L_BE54
L_BE74:
        .assert * = $BE74, error
        .a8
        lda #$00
        sta z:$10
        .a8
        lda #$F0
        sta z:$11
        .a8
        lda #$7E
        sta z:$12
        rts
L_BE81:
        .assert * = $BE81, error
        rep #$30
        .a16
        lda #$0000
        .i16
        ldx #$03FE
L_BE89:
        .assert * = $BE89, error
        sta f:$7EE800,x
        sta f:$7EEC00,x
        dex
        dex
        bpl L_BE89
L_BE95:
        .assert * = $BE95, error
        sep #$30
        rts
L_BE98:
        .assert * = $BE98, error
        lda a:$1FAE
        .a8
        cmp #$03
        beq L_BEB2
L_BE9F:
        .assert * = $BE9F, error
        .a8
        cmp #$0E
        beq L_BEBD
L_BEA3:
        .assert * = $BEA3, error
        .a8
        cmp #$02
        bne L_BEC4
L_BEA7:
        .assert * = $BEA7, error
        bit a:$1FC0
        bvc L_BEC1
L_BEAC:
        .assert * = $BEAC, error
        .a8
        lda #$0E
        bra L_BEC4
        .res $BEB2 - *, $DB   ; GAP
L_BEB2:
        .assert * = $BEB2, error
        bit a:$1FBE
        bvc L_BEC1
L_BEB7:
        .assert * = $BEB7, error
        .a8
        lda #$0F
        bra L_BEC4
        .res $BEBD - *, $DB   ; GAP
L_BEBD:
        .assert * = $BEBD, error
        .a8
        lda #$10
        bra L_BEC4
L_BEC1:
        .assert * = $BEC1, error
        lda a:$1FAE
L_BEC4:
        .assert * = $BEC4, error
        sta a:$0000
        asl a
        clc
        adc a:$0000
        tax
        rts
        .res $BFAD - *, $DB
L_BFAD:
        .assert * = $BFAD, error
        lda z:$35
        .a8
        cmp #$20
        bcs L_BFBA
L_BFB3:
        .assert * = $BFB3, error
        lsr a
        sta a:$00B4
        inc z:$35
        rts
L_BFBA:
        .assert * = $BFBA, error
        .a8
        lda #$18
        sta z:$35
        .a8
        lda #$6F
        sta z:$29
        stz z:$2A
        .a8
        lda #$03
        sta a:$0000
        .a8
        lda #$05
        sta a:$0001
        jsl $018129
L_BFD2:
        .assert * = $BFD2, error
        .a8
        lda #$04
        sta a:$00D3
        rts
L_BFD8:
        .assert * = $BFD8, error
        dec z:$35
        beq L_BFF1
L_BFDC:
        .assert * = $BFDC, error
        lda z:$35
        .a8
        cmp #$04
        bne L_BFF0
L_BFE2:
        .assert * = $BFE2, error
        .a8
        lda #$05
        sta a:$0000
        .a8
        lda #$09
        sta a:$0001
        jsl $018129
L_BFF0:
        .assert * = $BFF0, error
        rts
L_BFF1:
        .assert * = $BFF1, error
        phb
        rep #$30
        .i16
        ldx #$9B6A
        .i16
        ldy #$08D1
        .a16
        lda #$0006
        mvn #$06,#$00
        sep #$30
        plb
        jsl $0180B8
L_C007:
        .assert * = $C007, error
        .a8
        lda #$60
        sta z:$35
        .a8
        lda #$06
        sta a:$00D3
        rts
        .res $C052 - *, $DB
L_C052:
        .assert * = $C052, error
        lda z:$35
        bmi L_C05D
L_C056:
        .assert * = $C056, error
        jsl $01819A
L_C05A:
        .assert * = $C05A, error
        dec z:$35
        rts
L_C05D:
        .assert * = $C05D, error
        .a8
        lda #$30
        sta z:$35
        .a8
        lda #$FF
        sta z:$35
        .a8
        lda #$0A
        sta a:$00D3
        rts
L_C06B:
        .assert * = $C06B, error
        dec z:$35
        beq L_C08B
L_C06F:
        .assert * = $C06F, error
        lda z:$35
        .a8
        cmp #$18
        bne L_C0A7
L_C075:
        .assert * = $C075, error
        .a8
        lda #$00
        sta a:$0000
        .a8
        lda #$03
        sta a:$0001
        jsl $018129
L_C083:
        .assert * = $C083, error
        .a8
        lda #$2B
        jsl $01802B
L_C089:
        .assert * = $C089, error
        bra L_C0A7
L_C08B:
        .assert * = $C08B, error
        .a8
        lda #$3F
        sta a:$00CA
        .a8
        lda #$1F
        sta z:$35
        jsl $01819A
L_C098:
        .assert * = $C098, error
        jsl $0181BC
L_C09C:
        .assert * = $C09C, error
        .a8
        lda #$01
        jsl $0181D3
L_C0A2:
        .assert * = $C0A2, error
        .a8
        lda #$0C
        sta a:$00D3
L_C0A7:
        .assert * = $C0A7, error
        rts
L_C0A8:
        .assert * = $C0A8, error
        lda z:$35
        bmi L_C0B3
L_C0AC:
        .assert * = $C0AC, error
        jsl $01819A
L_C0B0:
        .assert * = $C0B0, error
        dec z:$35
        rts
L_C0B3:
        .assert * = $C0B3, error
        .a8
        lda #$0E
        sta a:$00D3
        rts
        .res $C0C7 - *, $DB   ; GAP
L_C0C7:
        .assert * = $C0C7, error
        stz z:$18
        .a8
        lda #$FF
        sta z:$10
        .a8
        lda #$39
        sta z:$11
        lda a:$1F18
        tax
        lda a:$9BDB,x
        sta z:$16
        lda a:$1F18
        asl a
        tax
        rep #$20
        lda a:$9BCB,x
        sta z:$31
        lda a:$9BE3,x
        sta z:$0C
        .a16
        lda #$0080
        sta z:$05
        .a16
        lda #$0070
        sta z:$08
        sep #$20
        lda ($0C)
        .a8
        and #$3F
        jsl $04B967
L_C0FF:
        .assert * = $C0FF, error
        lda z:$31
        ora z:$32
        beq L_C109
L_C105:
        .assert * = $C105, error
        jsl $04BCA2
L_C109:
        .assert * = $C109, error
        .a8
        lda #$02
        sta z:$12
        .a8
        lda #$17
        sta a:$00C1
        stz a:$00C9
        .a8
        lda #$90
        sta a:$00CA
        .a8
        lda #$1F
        sta z:$35
        jsl $01819A
L_C122:
        .assert * = $C122, error
        .a8
        lda #$02
        sta a:$00D4
        lda a:$1F18
        bne L_C130
L_C12C:
        .assert * = $C12C, error
        jsl $018156
L_C130:
        .assert * = $C130, error
        rts
L_C131:
        .assert * = $C131, error
        lda z:$35
        bmi L_C13D
L_C135:
        .assert * = $C135, error
        jsl $01819A
L_C139:
        .assert * = $C139, error
        dec z:$35
        bra L_C147
L_C13D:
        .assert * = $C13D, error
        .a8
        lda #$3F
        sta a:$00CA
        .a8
        lda #$04
        sta a:$00D4
L_C147:
        .assert * = $C147, error
        jsl $02D636
L_C14B:
        .assert * = $C14B, error
        rts
L_C14C:
        .assert * = $C14C, error
        lda z:$0F
        bpl L_C162
L_C150:
        .assert * = $C150, error
        rep #$20
        inc z:$0C
        sep #$20
        lda ($0C)
        bmi L_C175
L_C15A:
        .assert * = $C15A, error
        lda ($0C)
        .a8
        and #$3F
        jsl $04B967
L_C162:
        .assert * = $C162, error
        jsl $02D636
L_C166:
        .assert * = $C166, error
        jsl $04B94A
L_C16A:
        .assert * = $C16A, error
        lda z:$31
        ora z:$32
        beq L_C174
L_C170:
        .assert * = $C170, error
        jsl $04BCA2
L_C174:
        .assert * = $C174, error
        rts
L_C175:
        .assert * = $C175, error
        .a8
        lda #$14
        sta z:$35
        .a8
        lda #$06
        sta a:$00D4
        jsl $02D636
L_C182:
        .assert * = $C182, error
        rts
        .res $C1BC - *, $DB
L_C1BC:
        .assert * = $C1BC, error
        lda z:$35
        bmi L_C1C8
L_C1C0:
        .assert * = $C1C0, error
        jsl $01819A
L_C1C4:
        .assert * = $C1C4, error
        dec z:$35
        bra L_C1D1
L_C1C8:
        .assert * = $C1C8, error
        .a8
        lda #$5A
        sta z:$35
        .a8
        lda #$12
        sta a:$00D3
L_C1D1:
        .assert * = $C1D1, error
        jsl $02D636
L_C1D5:
        .assert * = $C1D5, error
        rts
        .res $C304 - *, $DB
L_C304:
        .assert * = $C304, error
        lda z:$2C
        .a8
        cmp #$08
        bcc L_C315
L_C30A:
        .assert * = $C30A, error
        jsr $C41D
L_C30D:
        .assert * = $C30D, error
        bcs L_C315
L_C30F:
        .assert * = $C30F, error
        .a8
        lda #$00
        jsl $03807D
L_C315:
        .assert * = $C315, error
        .a8
        lda #$02
        sta z:$02
        rts
        .res $C343 - *, $DB
L_C343:
        .assert * = $C343, error
        ldx z:$02
        jmp ($C348,x)
L_C348:
        .assert * = $C348, error
        .word L_C34C, L_C359
L_C34C:
        .assert * = $C34C, error
        .a8
        lda #$01
        sta z:$28
        .a8
        lda #$02
        sta z:$26
        .a8
        lda #$02
        sta z:$02
        rts
L_C359:
        .assert * = $C359, error
        dec z:$26
        beq L_C35E
L_C35D:
        .assert * = $C35D, error
        rts
L_C35E:
        .assert * = $C35E, error
        .a8
        lda #$02
        sta z:$26
        lda z:$28
        sta a:$00B4
        inc a
        sta z:$28
        .a8
        cmp #$10
        bcs L_C36F
L_C36E:
        .assert * = $C36E, error
        rts
L_C36F:
        .assert * = $C36F, error
        phd
        pea $0D98
        pld
        stz z:$34
        .a8
        lda #$FF
        sta z:$35
        pld
        stz z:$26
        jsr $C41D
L_C380:
        .assert * = $C380, error
        bcc L_C386
L_C382:
        .assert * = $C382, error
        .a8
        lda #$06
        bra L_C388
L_C386:
        .assert * = $C386, error
        .a8
        lda #$0A
L_C388:
        .assert * = $C388, error
        sta z:$01
        stz z:$02
        stz z:$03
        rts
L_C38F:
        .assert * = $C38F, error
        ldx z:$02
        jmp ($C394,x)
L_C394:
        .assert * = $C394, error
        .word L_C39E, L_C3AC, L_C3BF, L_C3F7, L_C410
L_C39E:
        .assert * = $C39E, error
        .a8
        lda #$20
        tsb a:$1FB2
        .a8
        lda #$50
        sta z:$26
        .a8
        lda #$02
        sta z:$02
        rts
L_C3AC:
        .assert * = $C3AC, error
        dec z:$26
        bne L_C3BE
L_C3B0:
        .assert * = $C3B0, error
        .a8
        lda #$48
        jsl $01802B
L_C3B6:
        .assert * = $C3B6, error
        .a8
        lda #$3C
        sta z:$26
        .a8
        lda #$04
        sta z:$02
L_C3BE:
        .assert * = $C3BE, error
        rts
L_C3BF:
        .assert * = $C3BF, error
        lda z:$26
        .a8
        bit #$02
        rep #$20
        beq L_C3D2
L_C3C7:
        .assert * = $C3C7, error
        .a16
        lda #$0002
        sta a:$00B7
        sta a:$00BB
        bra L_C3D8
L_C3D2:
        .assert * = $C3D2, error
        stz a:$00B7
        stz a:$00BB
L_C3D8:
        .assert * = $C3D8, error
        sep #$20
        lda z:$26
        .a8
        and #$01
        bne L_C3EA
L_C3E0:
        .assert * = $C3E0, error
        .a8
        lda #$23
        jsl $01802B
L_C3E6:
        .assert * = $C3E6, error
        jsl $0386E9
L_C3EA:
        .assert * = $C3EA, error
        dec z:$26
        bne L_C3F6
L_C3EE:
        .assert * = $C3EE, error
        .a8
        lda #$78
        sta z:$26
        .a8
        lda #$06
        sta z:$02
L_C3F6:
        .assert * = $C3F6, error
        rts
L_C3F7:
        .assert * = $C3F7, error
        lda z:$26
        .a8
        cmp #$74
        bne L_C403
L_C3FD:
        .assert * = $C3FD, error
        .a8
        lda #$00
        jsl $03807D
L_C403:
        .assert * = $C403, error
        dec z:$26
        bne L_C40F
L_C407:
        .assert * = $C407, error
        .a8
        lda #$50
        sta z:$26
        .a8
        lda #$08
        sta z:$02
L_C40F:
        .assert * = $C40F, error
        rts
L_C410:
        .assert * = $C410, error
        dec z:$26
        bne L_C41C
L_C414:
        .assert * = $C414, error
        .a8
        lda #$0A
        sta z:$01
        stz z:$02
        stz z:$03
L_C41C:
        .assert * = $C41C, error
        rts
L_C41D:
        .assert * = $C41D, error
        lda z:$2C
        .a8
        cmp #$08
        bne L_C431
L_C423:
        .assert * = $C423, error
        lda a:$1FAF
        bne L_C431
L_C428:
        .assert * = $C428, error
        lda a:$1FB2
        .a8
        bit #$20
        bne L_C431
L_C42F:
        .assert * = $C42F, error
        sec
        rts
L_C431:
        .assert * = $C431, error
        clc
        rts
L_C433:
        .assert * = $C433, error
        rts
        .res $C52D - *, $DB
L_C52D:
        .assert * = $C52D, error
        sep #$30
        .a8
        lda #$02
        sta z:$26
        .a8
        lda #$0E
        sta z:$28
        .a8
        lda #$08
        sta z:$27
        .a8
        lda #$17
        sta a:$00C1
        stz a:$00C9
        .a8
        lda #$3F
        sta a:$00CA
        .a8
        lda #$02
        sta z:$02
        stz z:$03
        rts
L_C54F:
        .assert * = $C54F, error
        .a8
        lda #$1F
        sta a:$00CB
        sta a:$00CC
        sta a:$00CD
        .a8
        lda #$04
        sta z:$02
        rts
L_C55F:
        .assert * = $C55F, error
        stz a:$00CB
        stz a:$00CC
        stz a:$00CD
        dec z:$27
        beq L_C571
L_C56C:
        .assert * = $C56C, error
        .a8
        lda #$02
        sta z:$02
        rts
L_C571:
        .assert * = $C571, error
        stz a:$00C9
        stz a:$00CA
        pea $0000
        pld
        .a8
        lda #$08
        jsr $81C0
L_C580:
        .assert * = $C580, error
        pea $1E58
        pld
        .i8
        ldy #$04
        jsr $8561
L_C589:
        .assert * = $C589, error
        .a8
        lda #$06
        sta z:$02
        rts
L_C58E:
        .assert * = $C58E, error
        dec z:$26
        beq L_C593
L_C592:
        .assert * = $C592, error
        rts
L_C593:
        .assert * = $C593, error
        .a8
        lda #$02
        sta z:$26
        lda z:$28
        sta a:$00B4
        dec a
        sta z:$28
        bmi L_C5A2
L_C5A1:
        .assert * = $C5A1, error
        rts
L_C5A2:
        .assert * = $C5A2, error
        sep #$30
        inc a:$00D1
        inc a:$00D1
        stz a:$00D2
        stz a:$00D3
        stz a:$00D4
        stz a:$00D5
        .a8
        lda #$51
        sta a:$2107
        rts
        .res $C72B - *, $DB
L_C72B:
        .assert * = $C72B, error
        lda z:$02
        .a8
        cmp #$06
        bpl L_C74A
L_C731:
        .assert * = $C731, error
        lda a:$0A12
        .a8
        bit #$10
        beq L_C74A
L_C738:
        .assert * = $C738, error
        lda z:$02
        sta z:$37
        lda z:$03
        sta z:$38
        inc z:$34
        .a8
        lda #$06
        sta z:$02
        stz z:$03
        bra L_C75D
L_C74A:
        .assert * = $C74A, error
        .a8
        cmp #$08
        bne L_C75D
L_C74E:
        .assert * = $C74E, error
        lda a:$0A12
        .a8
        bit #$20
        beq L_C75D
L_C755:
        .assert * = $C755, error
        inc z:$34
        .a8
        lda #$0E
        sta z:$02
        stz z:$03
L_C75D:
        .assert * = $C75D, error
        rts
        .res $C7E8 - *, $DB
L_C7E8:
        .assert * = $C7E8, error
        lda z:$36
L_C7EA:
        .assert * = $C7EA, error
        tay
        lsr a
        tax
        bne L_C7F3
L_C7EF:
        .assert * = $C7EF, error
        .i8
        ldy #$1C
        bra L_C7F9
L_C7F3:
        .assert * = $C7F3, error
        lda a:$1FBA,y
        .a8
        and #$1F
        tay
L_C7F9:
        .assert * = $C7F9, error
        lda a:$9F65,x
        tax
        .a8
        lda #$3C
        jsr $D2D7
L_C802:
        .assert * = $C802, error
        .a8
        lda #$3C
        jsr $D373
L_C807:
        .assert * = $C807, error
        .a8
        lda #$34
        jmp $D3C9
L_C80C:
        .assert * = $C80C, error
        lda z:$0A
L_C80E:
        .assert * = $C80E, error
        tay
        lsr a
        tax
        bne L_C817
L_C813:
        .assert * = $C813, error
        .i8
        ldy #$1C
        bra L_C81D
L_C817:
        .assert * = $C817, error
        lda a:$1FBA,y
        .a8
        and #$1F
        tay
L_C81D:
        .assert * = $C81D, error
        lda a:$9F65,x
        tax
        .a8
        lda #$30
        jsr $D2D7
L_C826:
        .assert * = $C826, error
        .a8
        lda #$30
        jsr $D373
L_C82B:
        .assert * = $C82B, error
        .a8
        lda #$28
        jmp $D3C9
        .res $C8D3 - *, $DB
L_C8D3:
        .assert * = $C8D3, error
        sec
        .a8
        sbc #$16
        lsr a
        tax
        lda a:$1FB7,x
        .a8
        and #$0F
        tay
        .a8
        cmp #$0F
        bcc L_C8E4
L_C8E2:
        .assert * = $C8E2, error
        .i8
        ldy #$0E
L_C8E4:
        .assert * = $C8E4, error
        .a8
        lda #$38
        jmp $D4AF
        .res $C8EB - *, $DB   ; GAP
L_C8EB:
        .assert * = $C8EB, error
        sec
        .a8
        sbc #$16
        lsr a
        tax
        lda a:$1FB7,x
        .a8
        and #$0F
        tay
        .a8
        cmp #$0F
        bcc L_C8FC
L_C8FA:
        .assert * = $C8FA, error
        .i8
        ldy #$0E
L_C8FC:
        .assert * = $C8FC, error
        .a8
        lda #$2C
        jmp $D4AF
        .res $C978 - *, $DB
L_C978:
        .assert * = $C978, error
        .i8
        ldx #$16
        .a8
        lda #$3C
        jsr $D373
L_C97F:
        .assert * = $C97F, error
        .a8
        lda #$34
        jsr $D3C9
L_C984:
        .assert * = $C984, error
        sep #$20
        rts
L_C987:
        .assert * = $C987, error
        .i8
        ldx #$16
        .a8
        lda #$30
        jsr $D373
L_C98E:
        .assert * = $C98E, error
        .a8
        lda #$28
        jsr $D3C9
L_C993:
        .assert * = $C993, error
        sep #$20
        rts
L_C996:
        .assert * = $C996, error
        lda z:$03
        bne L_C99F
L_C99A:
        .assert * = $C99A, error
        inc z:$03
        jsr $CAA9
L_C99F:
        .assert * = $C99F, error
        rep #$20
        lda a:$00B5
        sec
        .a16
        sbc #$0003
        .a16
        cmp #$FF8D
        bpl L_C9C0
L_C9AD:
        .assert * = $C9AD, error
        sep #$20
        .a8
        lda #$02
        sta z:$38
        .a8
        lda #$08
        sta z:$02
        stz z:$03
        stz z:$34
        rep #$20
        .a16
        lda #$FF8D
L_C9C0:
        .assert * = $C9C0, error
        sta a:$00B5
        jmp $CF2E
L_C9C6:
        .assert * = $C9C6, error
        lda z:$03
        bne L_C9CE
L_C9CA:
        .assert * = $C9CA, error
        inc z:$03
        stz z:$38
L_C9CE:
        .assert * = $C9CE, error
        rep #$20
        lda a:$00B5
        clc
        .a16
        adc #$0003
        bmi L_C9E9
L_C9D9:
        .assert * = $C9D9, error
        lda z:$37
        sta z:$02
        sep #$20
        jsr $CA81
L_C9E2:
        .assert * = $C9E2, error
        stz z:$34
        rep #$20
        .a16
        lda #$0000
L_C9E9:
        .assert * = $C9E9, error
        sta a:$00B5
        jmp $CF2E
L_C9EF:
        .assert * = $C9EF, error
        lda a:$0A13
        .a8
        and #$10
        beq L_CA2B
L_C9F6:
        .assert * = $C9F6, error
        lda z:$39
        .a8
        cmp #$04
        beq L_CA2B
L_C9FC:
        .assert * = $C9FC, error
        .a8
        lda #$1D
        jsl $01802B
L_CA02:
        .assert * = $CA02, error
        .a8
        lda #$40
        tsb a:$1F5E
        lda a:$0A8E
        lsr a
        clc
        .a8
        adc #$2D
        jsl $00E97B
L_CA12:
        .assert * = $CA12, error
        inc z:$02
        inc z:$02
        stz a:$0A0E
        stz a:$0A0F
        phd
        pea $1898
        pld
        lda z:$0B
        clc
        .a8
        adc #$02
        jsl $04B967
L_CA2A:
        .assert * = $CA2A, error
        pld
L_CA2B:
        .assert * = $CA2B, error
        jmp $CF2E
        .res $CA81 - *, $DB
L_CA81:
        .assert * = $CA81, error
        sep #$30
        ldx z:$0A
        txa
        jmp ($CA89,x)
L_CA89:
        .assert * = $CA89, error
        .word L_C80E, L_C80E, L_C80E, L_C80E, L_C80E, L_C80E, L_C80E, L_C80E, L_C80E, L_C80E, L_C80E, L_C8EB, L_C8EB, L_C8EB, L_C8EB, L_C987
L_CAA9:
        .assert * = $CAA9, error
        sep #$30
        ldx z:$0A
        txa
        jmp ($CAB1,x)
L_CAB1:
        .assert * = $CAB1, error
        .word L_C7EA, L_C7EA, L_C7EA, L_C7EA, L_C7EA, L_C7EA, L_C7EA, L_C7EA, L_C7EA, L_C7EA, L_C7EA, L_C8D3, L_C8D3, L_C8D3, L_C8D3, L_C978
        .res $CD6E - *, $DB
L_CD6E:
        .assert * = $CD6E, error
        php
        phd
        sep #$30
        ldx a:$0A8E
        jmp ($CD78,x)
L_CD78:
        .assert * = $CD78, error
        .word L_CD7C, L_CDC2
L_CD7C:
        .assert * = $CD7C, error
        pea $1818
        pld
        .i8
        ldx #$04
        lda a:$1FD1
        .a8
        and #$08
        beq L_CD8E
L_CD89:
        .assert * = $CD89, error
        stx z:$0B
        jsr $CE33
L_CD8E:
        .assert * = $CD8E, error
        pea $1838
        pld
        .i8
        ldx #$03
        lda a:$1FD1
        .a8
        and #$04
        beq L_CDA0
L_CD9B:
        .assert * = $CD9B, error
        stx z:$0B
        jsr $CE33
L_CDA0:
        .assert * = $CDA0, error
        pea $1858
        pld
        .i8
        ldx #$02
        lda a:$1FD1
        .a8
        and #$02
        beq L_CDB2
L_CDAD:
        .assert * = $CDAD, error
        stx z:$0B
        jsr $CE33
L_CDB2:
        .assert * = $CDB2, error
        pea $1878
        pld
        lda a:$1FD1
        .a8
        and #$01
        sta z:$0B
        jsr $CE33
L_CDC0:
        .assert * = $CDC0, error
        bra L_CDCD
L_CDC2:
        .assert * = $CDC2, error
        pea $1878
        pld
        .a8
        lda #$05
        sta z:$0B
        jsr $CE33
L_CDCD:
        .assert * = $CDCD, error
        pea $1898
        pld
        lda a:$1F11
        beq L_CDFB
L_CDD6:
        .assert * = $CDD6, error
        .a8
        cmp #$04
        beq L_CDFB
L_CDDA:
        .assert * = $CDDA, error
        lda a:$1FD1
        .a8
        and #$05
        .a8
        cmp #$05
        beq L_CDF7
L_CDE3:
        .assert * = $CDE3, error
        .a8
        cmp #$01
        beq L_CDEF
L_CDE7:
        .assert * = $CDE7, error
        .a8
        cmp #$04
        beq L_CDF3
L_CDEB:
        .assert * = $CDEB, error
        .a8
        lda #$00
        bra L_CDFF
L_CDEF:
        .assert * = $CDEF, error
        .a8
        lda #$04
        bra L_CDFF
L_CDF3:
        .assert * = $CDF3, error
        .a8
        lda #$08
        bra L_CDFF
L_CDF7:
        .assert * = $CDF7, error
        .a8
        lda #$0C
        bra L_CDFF
L_CDFB:
        .assert * = $CDFB, error
        .a8
        lda #$00
L_CDFD:
        .assert * = $CDFD, error
        bra L_CDFF
L_CDFF:
        .assert * = $CDFF, error
        sta z:$0B
        jsr $CE61
L_CE04:
        .assert * = $CE04, error
        pea $18B8
        pld
        lda z:$01
        bne L_CE2C
L_CE0C:
        .assert * = $CE0C, error
        .a8
        lda #$20
        sta z:$11
        stz z:$12
        stz z:$18
        .a8
        lda #$11
        sta z:$16
        .a8
        lda #$00
        jsl $04B967
L_CE1E:
        .assert * = $CE1E, error
        rep #$20
        .a16
        lda #$009C
        sta z:$05
        .a16
        lda #$002F
        sta z:$08
        sep #$20
L_CE2C:
        .assert * = $CE2C, error
        jsl $02D636
L_CE30:
        .assert * = $CE30, error
        pld
        plp
        rts
L_CE33:
        .assert * = $CE33, error
        lda z:$01
        bne L_CE5C
L_CE37:
        .assert * = $CE37, error
        stz z:$06
        stz z:$09
        .a8
        lda #$D0
        sta z:$05
        .a8
        lda #$31
        sta z:$08
        ldx z:$0B
        lda a:$9F59,x
        sta z:$16
        .a8
        lda #$22
        sta z:$11
        stz z:$12
        .a8
        lda #$B0
        sta z:$18
        inc z:$01
        .a8
        lda #$50
        jsl $04B967
L_CE5C:
        .assert * = $CE5C, error
        jsl $02D636
L_CE60:
        .assert * = $CE60, error
        rts
L_CE61:
        .assert * = $CE61, error
        lda z:$01
        bne L_CEA3
L_CE65:
        .assert * = $CE65, error
        lda a:$1F11
        lsr a
        tay
        lda a:$9F91,y
        sta z:$16
        rep #$30
        lda a:$1F11
        .a16
        and #$00FF
        tay
        lda a:$9F94,y
        tay
        .i16
        ldx #$0020
        jsl $01804A
L_CE83:
        .assert * = $CE83, error
        sep #$20
        .a8
        lda #$24
        sta z:$11
        stz z:$12
        .a8
        lda #$80
        sta z:$18
        stz z:$06
        stz z:$09
        .a8
        lda #$44
        sta z:$05
        .a8
        lda #$38
        sta z:$08
        inc z:$01
        lda z:$0B
        jsl $04B967
L_CEA3:
        .assert * = $CEA3, error
        jsl $04B94A
L_CEA7:
        .assert * = $CEA7, error
        jsl $02D636
L_CEAB:
        .assert * = $CEAB, error
        rts
        .res $CF1D - *, $DB
L_CF1D:
        .assert * = $CF1D, error
        rep #$30
        .a16
        lda #$C640
        jsr $CF67
L_CF25:
        .assert * = $CF25, error
        .a16
        lda #$C740
        jsr $CF67
L_CF2B:
        .assert * = $CF2B, error
        sep #$30
        rts
L_CF2E:
        .assert * = $CF2E, error
        lda z:$2E
        rep #$30
        bne L_CF4A
L_CF34:
        .assert * = $CF34, error
        phb
        .i16
        ldx #$C640
        .i16
        ldy #$0952
        .a16
        lda #$000C
        mvn #$7F,#$00
        plb
        .a16
        lda #$C740
        jsr $CF67
L_CF48:
        .assert * = $CF48, error
        bra L_CF5E
L_CF4A:
        .assert * = $CF4A, error
        phb
        .i16
        ldx #$C740
        .i16
        ldy #$0952
        .a16
        lda #$000C
        mvn #$7F,#$00
        plb
        .a16
        lda #$C640
        jsr $CF67
L_CF5E:
        .assert * = $CF5E, error
        sep #$30
        lda z:$2E
        .a8
        eor #$01
        sta z:$2E
        rts
L_CF67:
        .assert * = $CF67, error
        sta a:$0014
        lda z:$38
        .a16
        and #$00FF
        sta a:$0000
        phd
        .a16
        lda #$0000
        tcd
        ldx a:$0000
        lda a:$9F70,x
        sta a:$0010
        .a16
        lda #$007F
        sta a:$0016
        .i16
        ldy #$000F
L_CF89:
        .assert * = $CF89, error
        lda ($10),y
        sta [$14],y
        dey
        bpl L_CF89
L_CF90:
        .assert * = $CF90, error
        pld
        rts
L_CF92:
        .assert * = $CF92, error
        php
        rep #$30
        phb
        .i16
        ldx #$08D1
        .i16
        ldy #$B600
        .a16
        lda #$0030
        mvn #$00,#$7F
        .i16
        ldx #$0952
        .i16
        ldy #$B680
        .a16
        lda #$004F
        mvn #$00,#$7F
        plb
        stz a:$08D1
        stz a:$08D8
        stz a:$08DF
        stz a:$08E6
        stz a:$08ED
        stz a:$08F4
        stz a:$08FB
        sep #$20
        stz a:$420C
        plp
        rts
L_CFCB:
        .assert * = $CFCB, error
        php
        rep #$30
        phb
        .i16
        ldx #$B600
        .i16
        ldy #$08D1
        .a16
        lda #$0030
        mvn #$7F,#$00
        .i16
        ldx #$B680
        .i16
        ldy #$0952
        .a16
        lda #$004F
        mvn #$7F,#$00
        plb
        plp
        rts
L_CFEA:
        .assert * = $CFEA, error
        lda a:$00B4
        sta z:$14
        lda a:$00C1
        sta z:$15
        lda a:$00C2
        sta z:$16
        lda a:$1FAD
        sta z:$2F
        lda a:$00C5
        sta z:$19
        lda a:$00C6
        sta z:$1A
        lda a:$00C8
        sta z:$1B
        lda a:$00C9
        sta z:$1C
        lda a:$00CA
        sta z:$1D
        lda a:$00CF
        sta z:$1E
        lda a:$00CB
        sta z:$1F
        lda a:$00CC
        sta z:$20
        lda a:$00CD
        sta z:$21
        lda a:$09D1
        sta z:$26
        .a8
        lda #$13
        bit a:$1F5D
        bvc L_D039
L_D037:
        .assert * = $D037, error
        .a8
        lda #$12
L_D039:
        .assert * = $D039, error
        sta a:$00C1
        stz a:$00C2
        .a8
        lda #$09
        sta a:$00CF
        .a8
        lda #$0C
        sta a:$00CB
        sta a:$00CC
        sta a:$00CD
        stz a:$09D1
        stz a:$212E
        stz a:$212F
        stz a:$1FAD
        stz a:$00C5
        stz a:$00C6
        .a8
        lda #$20
        sta a:$00C8
        .a8
        lda #$10
        sta a:$00C9
        .a8
        lda #$82
        sta a:$00CA
        stz a:$2126
        stz a:$2128
        .a8
        lda #$FF
        sta a:$2127
        sta a:$2129
        stz a:$212A
        stz a:$212B
        lda a:$09E6
        sta z:$22
        lda a:$0AF6
        sta z:$23
        lda a:$0B16
        sta z:$24
        lda a:$0B36
        sta z:$25
        stz a:$09E6
        stz a:$0AF6
        stz a:$0B16
        stz a:$0B36
        rts
