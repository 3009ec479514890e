; The 65816 code of the routines of $00:D800-$00:DFFF at their ROM addresses: the boot
; table copy, the runners of the fixed record $0CC8, of the small object list and of
; the object lists 0B48 and 0AE8, the spawn table set-up and layer anchor, the spawn
; stream and the camera runner, with the jump tables they read. The game tests load it
; into a synthetic cartridge image, run a routine natively and in the interpreter, and
; compare the two. Each label asserts the address of its block; $DB (STP) fills what
; lies between.
.p816
.smart off

.segment "CODE"
        .org $8000
        .res $D8BF - *, $DB
        .a8
        .i8

; ---- Boot table copy ----
L_D8BF:
        .assert * = $D8BF, error
        rep #$10
        .i16
        ldx #$014E
L_D8C4:
        .assert * = $D8C4, error
        lda f:$00D770,x
        sta f:$7E26A0,x
        dex
        bpl L_D8C4
L_D8CF:
        .assert * = $D8CF, error
        sep #$10
        .i8
        .assert * = $D8D1, error
        rtl

; ---- Fixed record $0CC8 runners ----
        .res $DA3B - *, $DB
L_DA3B:
        .assert * = $DA3B, error
        lda a:$0CC8
        beq L_DA4D
L_DA40:
        .assert * = $DA40, error
        pea $0CC8
        pld
        lda z:$0A
        asl a
        tax
        .assert * = $DA48, error
        jsr ($DA71,x)
L_DA4B:
        .assert * = $DA4B, error
        sep #$30
L_DA4D:
        .assert * = $DA4D, error
        rts
L_DA4E:
        .assert * = $DA4E, error
        lda a:$0CC8
        beq L_DA4D
L_DA53:
        .assert * = $DA53, error
        pea $0CC8
        pld
        lda z:$00
        bmi L_DA67
L_DA5B:
        .assert * = $DA5B, error
        lda a:$0CD3
        bit #$04
        bne L_DA66
L_DA62:
        .assert * = $DA62, error
        jsl f:$02D636
L_DA66:
        .assert * = $DA66, error
        rts
L_DA67:
        .assert * = $DA67, error
        lda z:$0A
        asl a
        tax
        .assert * = $DA6B, error
        jsr ($DA71,x)
L_DA6E:
        .assert * = $DA6E, error
        sep #$30
        .assert * = $DA70, error
        rts
        .assert * = $DA71, error
        .word $DA75, $DA7A
L_DA75:
        .assert * = $DA75, error
        jsl f:$0393ED
        .assert * = $DA79, error
        rts
L_DA7A:
        .assert * = $DA7A, error
        jsl f:$03A822
        .assert * = $DA7E, error
        rts

; ---- Pass over object list 0AE8 ----
L_DA7F:
        .assert * = $DA7F, error
        rep #$20
        .a16
        lda #$0AE8
L_DA84:
        .assert * = $DA84, error
        tcd
        sep #$30
        .a8
        lda z:$00
        beq L_DA92
L_DA8B:
        .assert * = $DA8B, error
        lda z:$0A
        asl a
        tax
        .assert * = $DA8F, error
        jsr ($F6C8,x)
L_DA92:
        .assert * = $DA92, error
        rep #$21
        .a16
L_DA94:
        .assert * = $DA94, error
        tdc
        adc #$0020
        cmp #$0B48
        bcc L_DA84
L_DA9D:
        .assert * = $DA9D, error
        sep #$30
        .a8
        .assert * = $DA9F, error
        rts

; ---- Small object list runners ----
        .res $DB07 - *, $DB
L_DB07:
        .assert * = $DB07, error
        rep #$20
        .a16
        lda #$1818
L_DB0C:
        .assert * = $DB0C, error
        tcd
        sep #$30
        .a8
L_DB0F:
        .assert * = $DB0F, error
        lda z:$00
        beq L_DB1E
L_DB13:
        .assert * = $DB13, error
        lda #$80
        trb z:$0E
        lda z:$0A
        asl a
        tax
        .assert * = $DB1B, error
        jsr ($F527,x)
L_DB1E:
        .assert * = $DB1E, error
        rep #$21
        .a16
L_DB20:
        .assert * = $DB20, error
        tdc
        adc #$0020
        cmp #$1D18
        bcc L_DB0C
L_DB29:
        .assert * = $DB29, error
        sep #$30
        .a8
        .assert * = $DB2B, error
        rts
L_DB2C:
        .assert * = $DB2C, error
        rep #$20
        .a16
        lda #$1818
L_DB31:
        .assert * = $DB31, error
        tcd
        sep #$30
        .a8
L_DB34:
        .assert * = $DB34, error
        lda z:$00
        beq L_DB4F
L_DB38:
        .assert * = $DB38, error
        bpl L_DB47
L_DB3A:
        .assert * = $DB3A, error
        lda #$80
        trb z:$0E
        lda z:$0A
        asl a
        tax
        .assert * = $DB42, error
        jsr ($F527,x)
L_DB45:
        .assert * = $DB45, error
        bra L_DB4F
L_DB47:
        .assert * = $DB47, error
        lda z:$0E
        bpl L_DB4F
L_DB4B:
        .assert * = $DB4B, error
        jsl f:$02D636
L_DB4F:
        .assert * = $DB4F, error
        rep #$21
        .a16
L_DB51:
        .assert * = $DB51, error
        tdc
        adc #$0020
        cmp #$1D18
        bcc L_DB31
L_DB5A:
        .assert * = $DB5A, error
        sep #$30
        .a8
        .assert * = $DB5C, error
        rts

; ---- Object list 0B48 runners ----
        .res $DC06 - *, $DB
L_DC06:
        .assert * = $DC06, error
        rep #$20
        .a16
        lda #$0B48
L_DC0B:
        .assert * = $DC0B, error
        tcd
        sep #$30
        .a8
L_DC0E:
        .assert * = $DC0E, error
        lda z:$00
        beq L_DC15
L_DC12:
        .assert * = $DC12, error
        jsr L_DC4C
L_DC15:
        .assert * = $DC15, error
        rep #$21
        .a16
        tdc
        adc #$0020
        cmp #$0CC8
        bcc L_DC0B
L_DC20:
        .assert * = $DC20, error
        sep #$30
        .a8
        .assert * = $DC22, error
        rts
L_DC23:
        .assert * = $DC23, error
        rep #$20
        .a16
        lda #$0B48
L_DC28:
        .assert * = $DC28, error
        tcd
        sep #$30
        .a8
L_DC2B:
        .assert * = $DC2B, error
        lda z:$00
        beq L_DC3E
L_DC2F:
        .assert * = $DC2F, error
        bpl L_DC36
L_DC31:
        .assert * = $DC31, error
        jsr L_DC4C
L_DC34:
        .assert * = $DC34, error
        bra L_DC3E
L_DC36:
        .assert * = $DC36, error
        lda z:$0E
        bpl L_DC3E
L_DC3A:
        .assert * = $DC3A, error
        jsl f:$02D636
L_DC3E:
        .assert * = $DC3E, error
        rep #$21
        .a16
        tdc
        adc #$0020
        cmp #$0CC8
        bcc L_DC28
L_DC49:
        .assert * = $DC49, error
        sep #$30
        .a8
        .assert * = $DC4B, error
        rts
L_DC4C:
        .assert * = $DC4C, error
        sep #$20
        lda #$80
        trb z:$0E
        lda z:$0A
        asl a
        tax
        .assert * = $DC56, error
        jmp ($F8A4,x)

; ---- Layer anchor ----
        .res $DD27 - *, $DB
L_DD27:
        .assert * = $DD27, error
        rep #$31
        .a16
        .i16
        ldx a:$1F42
        beq L_DD4C
L_DD2E:
        .assert * = $DD2E, error
        lda a:$0012,x
        adc a:$1E5D
        sec
        sbc a:$0005,x
        sta a:$1E9D
        lda a:$0014,x
        clc
        adc a:$1E60
        sec
        sbc a:$0008,x
        sta a:$1EA0
        stz a:$1F42
L_DD4C:
        .assert * = $DD4C, error
        sep #$30
        .a8
        .i8
        .assert * = $DD4E, error
        rts

; ---- Spawn entry clear ----
        .res $DD5E - *, $DB
L_DD5E:
        .assert * = $DD5E, error
        phb
        phd
        lda #$7E
        pha
        plb
        rep #$30
        .a16
        .i16
        ldx #$03FE
L_DD69:
        .assert * = $DD69, error
        stz a:$FA02,x
        dex
        dex
        bpl L_DD69
L_DD70:
        .assert * = $DD70, error
        sep #$30
        .a8
        .i8
        pld
        plb
        .assert * = $DD74, error
        rts

; ---- Spawn table build ----
L_DD75:
        .assert * = $DD75, error
        phb
        phd
        php
        rep #$30
        .a16
        .i16
        lda #$0000
        tcd
        sep #$30
        .a8
        .i8
        lda #$3C
        pha
        plb
        lda a:$1FAE
        asl a
        tax
        rep #$20
        .a16
        lda a:$CE4B,x
        sta z:$10
        lda #$F800
        sta z:$14
        lda #$FA02
        sta z:$18
        stz z:$00
        dec z:$00
        rep #$30
        .i16
L_DDA0:
        .assert * = $DDA0, error
        lda ($10)
        and #$00FF
        sta z:$02
        inc z:$10
        cmp z:$00
        beq L_DE1B
L_DDAD:
        .assert * = $DDAD, error
        sep #$20
        .a8
        lda #$7E
        pha
        plb
        rep #$20
        .a16
L_DDB5:
        .assert * = $DDB5, error
        lda z:$18
        sta ($14)
        inc z:$14
        inc z:$14
        inc z:$00
        lda z:$00
        cmp z:$02
        bne L_DDB5
L_DDC5:
        .assert * = $DDC5, error
        sep #$20
        .a8
        lda #$3C
        pha
        plb
        rep #$20
        .a16
L_DDCD:
        .assert * = $DDCD, error
        ldx z:$10
        lda ($10)
        and #$00FF
        sta z:$04
        inc z:$10
        lda ($10)
        sta z:$06
        inc z:$10
        inc z:$10
        phb
        sep #$20
        .a8
        lda #$7E
        pha
        plb
        rep #$20
        .a16
        lda ($18)
        and #$00FF
        cmp #$0087
        beq L_DDF8
L_DDF3:
        .assert * = $DDF3, error
        lda #$0000
        sta ($18)
L_DDF8:
        .assert * = $DDF8, error
        inc z:$18
        lda z:$06
        sta ($18)
        inc z:$18
        inc z:$18
        txa
        sta ($18)
        inc z:$18
        inc z:$18
        plb
        inc z:$10
        inc z:$10
        inc z:$10
        lda ($10)
        inc z:$10
        and #$0080
        beq L_DDCD
L_DE19:
        .assert * = $DE19, error
        bra L_DDA0
L_DE1B:
        .assert * = $DE1B, error
        sep #$20
        .a8
        lda #$7E
        pha
        plb
        rep #$20
        .a16
        lda z:$00
L_DE25:
        .assert * = $DE25, error
        lda z:$18
        sta ($14)
        inc z:$14
        inc z:$14
        inc z:$00
        lda z:$00
        cmp #$0100
        bne L_DE25
L_DE36:
        .assert * = $DE36, error
        plp
        pld
        plb
        .assert * = $DE39, error
        rts

; ---- Spawn stream ----
L_DE3A:
        .assert * = $DE3A, error
        phb
        phd
        php
        rep #$30
        .a16
        .i16
        lda #$0000
        tcd
        lda a:$1E7A
        cmp a:$1E5D
        bmi L_DE61
L_DE4B:
        .assert * = $DE4B, error
        and #$FFE0
        sta z:$00
        lda a:$1E5D
        and #$FFE0
        cmp z:$00
        beq L_DE8A
L_DE5A:
        .assert * = $DE5A, error
        lda a:$1E5D
        sta z:$00
        bra L_DE79
L_DE61:
        .assert * = $DE61, error
        and #$FFE0
        sta z:$00
        lda a:$1E5D
        and #$FFE0
        cmp z:$00
        beq L_DE8A
L_DE70:
        .assert * = $DE70, error
        lda a:$1E5D
        clc
        adc #$0100
        sta z:$00
L_DE79:
        .assert * = $DE79, error
        lda a:$1E60
        sec
        sbc #$0020
        sta z:$02
        lda #$0120
        sta z:$04
        .assert * = $DE87, error
        jsr L_DED3
L_DE8A:
        .assert * = $DE8A, error
        lda a:$1E60
        cmp a:$1E7C
        beq L_DECF
L_DE92:
        .assert * = $DE92, error
        bpl L_DEA4
L_DE94:
        .assert * = $DE94, error
        lda a:$1E60
        sec
        sbc #$0020
        sta z:$02
        lda #$0020
        sta z:$04
        bra L_DEB2
L_DEA4:
        .assert * = $DEA4, error
        lda a:$1E60
        clc
        adc #$00F0
        sta z:$02
        lda #$0020
        sta z:$04
L_DEB2:
        .assert * = $DEB2, error
        lda a:$1E5D
        sec
        sbc #$0020
        sta z:$00
        lda #$000A
        sta z:$06
L_DEC0:
        .assert * = $DEC0, error
        jsr L_DED3
L_DEC3:
        .assert * = $DEC3, error
        lda z:$00
        clc
        adc #$0020
        sta z:$00
        dec z:$06
        bne L_DEC0
L_DECF:
        .assert * = $DECF, error
        plp
        pld
        plb
        .assert * = $DED2, error
        rts

; ---- Column scan ----
L_DED3:
        .assert * = $DED3, error
        phb
        sep #$20
        .a8
        lda #$7E
        pha
        plb
        rep #$20
        .a16
        lda z:$00
        and #$FFE0
        bit #$E000
        beq L_DEE9
L_DEE6:
        .assert * = $DEE6, error
        jmp L_DF9D
L_DEE9:
        .assert * = $DEE9, error
        lsr a
        lsr a
        lsr a
        lsr a
        clc
        adc #$F800
        sta z:$10
        lda ($10)
        sta z:$14
        inc z:$10
        inc z:$10
        lda ($10)
        sta z:$10
        ldy #$0001
        lda z:$14
L_DF04:
        .assert * = $DF04, error
        cmp z:$10
        bne L_DF0B
L_DF08:
        .assert * = $DF08, error
        jmp L_DF9D
L_DF0B:
        .assert * = $DF0B, error
        lda ($14),y
        sec
        sbc z:$02
        cmp z:$04
        bcc L_DF1E
L_DF14:
        .assert * = $DF14, error
        lda z:$14
        clc
        adc #$0005
        sta z:$14
        bra L_DF04
L_DF1E:
        .assert * = $DF1E, error
        lda ($14)
        and #$00FF
        bne L_DF82
L_DF25:
        .assert * = $DF25, error
        iny
        iny
        lda ($14),y
        sta z:$18
        phb
        sep #$20
        .a8
        lda #$3C
        pha
        plb
        rep #$20
        .a16
        lda ($18)
        and #$000F
        asl a
        tax
        .assert * = $DF3B, error
        jsl f:$02D832
L_DF3F:
        .assert * = $DF3F, error
        bne L_DF7F
L_DF41:
        .assert * = $DF41, error
        sep #$20
        .a8
        phb
        lda #$7E
        pha
        plb
        lda #$01
        sta ($14)
        plb
        ldy #$0001
        lda ($18),y
        iny
        sta a:$0008,x
        lda ($18),y
        iny
        sta a:$0009,x
        lda ($18),y
        iny
        sta a:$000A,x
        lda ($18),y
        iny
        sta a:$000B,x
        lda ($18),y
        iny
        sta a:$0005,x
        lda ($18),y
        and #$1F
        sta a:$0006,x
        inc a:$0000,x
        rep #$20
        .a16
        lda z:$14
        sta a:$000C,x
L_DF7F:
        .assert * = $DF7F, error
        rep #$20
L_DF81:
        .assert * = $DF81, error
        plb
L_DF82:
        .assert * = $DF82, error
        lda z:$14
        clc
        adc #$0005
        sta z:$14
        cmp z:$10
        beq L_DF9D
L_DF8E:
        .assert * = $DF8E, error
        ldy #$0001
        lda ($14),y
        sec
        sbc z:$02
        cmp z:$04
        bcs L_DF9D
L_DF9A:
        .assert * = $DF9A, error
        jmp L_DF1E
L_DF9D:
        .assert * = $DF9D, error
        plb
        .assert * = $DF9E, error
        rts

; ---- Camera runner ----
        .res $DFC6 - *, $DB
        .a8
        .i8
L_DFC6:
        .assert * = $DFC6, error
        php
        phd
        rep #$20
        .a16
        lda #$1E58
        tcd
        ldx z:$01
        .assert * = $DFD0, error
        jsr ($DFFE,x)
L_DFD3:
        .assert * = $DFD3, error
        lda z:$30
        bit #$0001
        beq L_DFDD
L_DFDA:
        .assert * = $DFDA, error
        jsr $E317
L_DFDD:
        .assert * = $DFDD, error
        lda z:$30
        bit #$0002
        beq L_DFE7
L_DFE4:
        .assert * = $DFE4, error
        jsr $E348
L_DFE7:
        .assert * = $DFE7, error
        jsr $E379
L_DFEA:
        .assert * = $DFEA, error
        ldx z:$00
        beq L_DFF1
L_DFEE:
        .assert * = $DFEE, error
        jsr $B87B
L_DFF1:
        .assert * = $DFF1, error
        lda z:$05
        sta a:$00B5
        lda z:$08
        sta a:$00B7
        pld
        plp
        .assert * = $DFFD, error
        rts
        .assert * = $DFFE, error
        .word $E004, $E02B, $E02A
