; The 65816 code of the routines of $00:E004-$00:E7FF at their ROM addresses: the camera
; states, scroll steps and limit update, the layer coordinate routines, the background
; scroll drivers, the input word remapping, the start positions and the camera and
; layer position set-up. The game tests load it into a synthetic cartridge image, run a
; routine natively and in the interpreter, and compare the two. Each label asserts the
; address of its block; $DB (STP) fills what lies between.
.p816
.smart off

.segment "CODE"
        .org $8000
        .res $E004 - *, $DB
        .a16
        .i8

; ---- Camera states ----
L_E004:
        .assert * = $E004, error
        lda z:$05
        sta z:$22
        lda z:$08
        sta z:$24
        lda z:$10
        sta z:$18
        lda z:$0E
        sta z:$16
        lda z:$14
        sta z:$26
        lda z:$12
        sta z:$20
        lda #$0002
        sta z:$0A
        lda #$0008
        sta z:$0C
        ldx #$02
        stx z:$01
L_E02A:
        .assert * = $E02A, error
        rts
L_E02B:
        .assert * = $E02B, error
        lda z:$05
        sta z:$22
        lda z:$08
        sta z:$24
        lda z:$0C
        eor #$FFFF
        inc a
        sta z:$1A
        .assert * = $E03B, error
        jsr L_E0A7
L_E03E:
        .assert * = $E03E, error
        jsr L_E088
L_E041:
        .assert * = $E041, error
        jsr L_E069
L_E044:
        .assert * = $E044, error
        jsr L_E04A
L_E047:
        .assert * = $E047, error
        jmp L_E2A2
; ---- Step limits ----
L_E04A:
        .assert * = $E04A, error
        lda z:$08
        sec
        sbc z:$24
        bmi L_E05D
L_E051:
        .assert * = $E051, error
        cmp z:$0C
        bmi L_E057
L_E055:
        .assert * = $E055, error
        lda z:$0C
L_E057:
        .assert * = $E057, error
        clc
        adc z:$24
        sta z:$08
        .assert * = $E05C, error
        rts
L_E05D:
        .assert * = $E05D, error
        cmp z:$1A
        bpl L_E063
L_E061:
        .assert * = $E061, error
        lda z:$1A
L_E063:
        .assert * = $E063, error
        clc
        adc z:$24
        sta z:$08
        .assert * = $E068, error
        rts
L_E069:
        .assert * = $E069, error
        lda z:$05
        sec
        sbc z:$22
        bmi L_E07C
L_E070:
        .assert * = $E070, error
        cmp z:$0C
        bmi L_E076
L_E074:
        .assert * = $E074, error
        lda z:$0C
L_E076:
        .assert * = $E076, error
        clc
        adc z:$22
        sta z:$05
        .assert * = $E07B, error
        rts
L_E07C:
        .assert * = $E07C, error
        cmp z:$1A
        bpl L_E082
L_E080:
        .assert * = $E080, error
        lda z:$1A
L_E082:
        .assert * = $E082, error
        clc
        adc z:$22
        sta z:$05
        .assert * = $E087, error
        rts
; ---- Follow routines ----
L_E088:
        .assert * = $E088, error
        lda a:$09DD
        sec
        sbc z:$05
        sec
        sbc z:$2C
        bmi L_E0A1
L_E093:
        .assert * = $E093, error
        lda a:$09DD
        sec
        sbc z:$05
        sec
        sbc z:$2E
        beq L_E0A0
L_E09E:
        .assert * = $E09E, error
        bpl L_E0A1
L_E0A0:
        .assert * = $E0A0, error
        rts
L_E0A1:
        .assert * = $E0A1, error
        clc
        adc z:$05
        sta z:$05
        .assert * = $E0A6, error
        rts
L_E0A7:
        .assert * = $E0A7, error
        lda a:$09E0
        sec
        sbc z:$08
        sec
        sbc z:$28
        bmi L_E0C0
L_E0B2:
        .assert * = $E0B2, error
        lda a:$09E0
        sec
        sbc z:$08
        sec
        sbc z:$2A
        beq L_E0BF
L_E0BD:
        .assert * = $E0BD, error
        bpl L_E0C0
L_E0BF:
        .assert * = $E0BF, error
        rts
L_E0C0:
        .assert * = $E0C0, error
        clc
        adc z:$08
        sta z:$08
        .assert * = $E0C5, error
        rts
; ---- Layer driver ----
        .a8
        .i8
L_E0C6:
        .assert * = $E0C6, error
        php
        phd
        rep #$20
        .a16
        lda #$1E98
        tcd
        ldx z:$12
        bne L_E0DA
L_E0D2:
        .assert * = $E0D2, error
        lda z:$05
        sta z:$22
        lda z:$08
        sta z:$24
L_E0DA:
        .assert * = $E0DA, error
        ldx z:$01
        .assert * = $E0DC, error
        jsr ($E0F3,x)
L_E0DF:
        .assert * = $E0DF, error
        ldx z:$00
        beq L_E0E6
L_E0E3:
        .assert * = $E0E3, error
        jsr $B889
L_E0E6:
        .assert * = $E0E6, error
        lda z:$05
        sta a:$00B9
        lda z:$08
        sta a:$00BB
        pld
        plp
        .assert * = $E0F2, error
        rts
        .assert * = $E0F3, error
        .word $E109, $E112, $E1A3, $E1EE, $E24A, $E28B, $E111, $E1B6, $E1BB, $E1C9, $E1E2
; ---- Layer modes ----
L_E109:
        .assert * = $E109, error
        sep #$20
        .a8
        lda #$02
        sta z:$01
        rep #$20
        .a16
L_E111:
        .assert * = $E111, error
        rts
L_E112:
        .assert * = $E112, error
        jsr L_E298
L_E115:
        .assert * = $E115, error
        jsr L_E28E
; ---- Step limiter ----
L_E118:
        .assert * = $E118, error
        sec
        lda z:$05
        sbc z:$22
        bmi L_E13D
L_E11F:
        .assert * = $E11F, error
        cmp #$0010
        bmi L_E15D
L_E124:
        .assert * = $E124, error
        cmp #$0108
        bmi L_E133
L_E129:
        .assert * = $E129, error
        sec
        lda z:$05
        sbc #$0100
        sta z:$05
        bra L_E15D
L_E133:
        .assert * = $E133, error
        clc
        lda z:$22
        adc #$0010
        sta z:$05
        bra L_E15D
L_E13D:
        .assert * = $E13D, error
        eor #$FFFF
        inc a
        cmp #$0010
        bmi L_E15D
L_E146:
        .assert * = $E146, error
        cmp #$0108
        bmi L_E155
L_E14B:
        .assert * = $E14B, error
        clc
        lda z:$05
        adc #$0100
        sta z:$05
        bra L_E15D
L_E155:
        .assert * = $E155, error
        sec
        lda z:$22
        sbc #$0010
        sta z:$05
L_E15D:
        .assert * = $E15D, error
        sec
        lda z:$08
        sbc z:$24
        bmi L_E182
L_E164:
        .assert * = $E164, error
        cmp #$0010
        bmi L_E1A2
L_E169:
        .assert * = $E169, error
        cmp #$0108
        bmi L_E178
L_E16E:
        .assert * = $E16E, error
        sec
        lda z:$08
        sbc #$0100
        sta z:$08
        bra L_E1A2
L_E178:
        .assert * = $E178, error
        clc
        lda z:$24
        adc #$0010
        sta z:$08
        bra L_E1A2
L_E182:
        .assert * = $E182, error
        eor #$FFFF
        inc a
        cmp #$0010
        bmi L_E1A2
L_E18B:
        .assert * = $E18B, error
        cmp #$0108
        bmi L_E19A
L_E190:
        .assert * = $E190, error
        clc
        lda z:$08
        adc #$0100
        sta z:$08
        bra L_E1A2
L_E19A:
        .assert * = $E19A, error
        sec
        lda z:$24
        sbc #$0010
        sta z:$08
L_E1A2:
        .assert * = $E1A2, error
        rts
L_E1A3:
        .assert * = $E1A3, error
        lda a:$1E5D
        clc
        adc z:$0A
        sta z:$05
L_E1AB:
        .assert * = $E1AB, error
        lda a:$1E60
        clc
        adc z:$0C
        sta z:$08
        .assert * = $E1B3, error
        jmp L_E118
L_E1B6:
        .assert * = $E1B6, error
        jsr L_E28E
L_E1B9:
        .assert * = $E1B9, error
        bra L_E1AB
L_E1BB:
        .assert * = $E1BB, error
        lda a:$1E5D
        clc
        adc z:$0A
        sta z:$05
        .assert * = $E1C3, error
        jsr L_E298
L_E1C6:
        .assert * = $E1C6, error
        jmp L_E118
L_E1C9:
        .assert * = $E1C9, error
        lda z:$22
        cmp z:$0E
        bne L_E1D5
L_E1CF:
        .assert * = $E1CF, error
        lda z:$24
        cmp z:$10
        bne L_E1D5
L_E1D5:
        .assert * = $E1D5, error
        lda z:$0E
        sta a:$1E9D
        lda z:$10
        sta a:$1EA0
        .assert * = $E1DF, error
        jmp L_E118
L_E1E2:
        .assert * = $E1E2, error
        lda #$0100
        sta a:$1EA0
        .assert * = $E1E8, error
        jsr L_E28E
L_E1EB:
        .assert * = $E1EB, error
        jmp L_E118
L_E1EE:
        .assert * = $E1EE, error
        ldx z:$02
        .assert * = $E1F0, error
        jmp ($E1F3,x)
        .assert * = $E1F3, error
        .word $E1F7, $E206
L_E1F7:
        .assert * = $E1F7, error
        lda z:$08
        sta z:$1C
        clc
        adc #$0100
        sta z:$08
        ldx #$02
        stx z:$02
        .assert * = $E205, error
        rts
L_E206:
        .assert * = $E206, error
        sec
        lda z:$08
        sbc #$0010
        sta z:$08
        cmp z:$1C
        bne L_E21B
L_E212:
        .assert * = $E212, error
        ldx z:$03
        stx z:$01
        stz z:$02
        stz a:$1F3A
L_E21B:
        .assert * = $E21B, error
        rts
        .res $E24A - *, $DB
L_E24A:
        .assert * = $E24A, error
        ldx z:$02
        .assert * = $E24C, error
        jmp ($E24F,x)
        .assert * = $E24F, error
        .word $E253, $E262
L_E253:
        .assert * = $E253, error
        stz z:$1C
        lda z:$05
        sta z:$0E
        lda z:$08
        sta z:$10
        ldx #$02
        stx z:$02
        .assert * = $E261, error
        rts
L_E262:
        .assert * = $E262, error
        lda z:$0E
        sta a:$0000
        clc
        lda z:$10
        adc z:$1C
        sta a:$0002
        .assert * = $E26F, error
        jsr $B855
L_E272:
        .assert * = $E272, error
        ldx z:$03
        .assert * = $E274, error
        jsr ($E0F3,x)
L_E277:
        .assert * = $E277, error
        clc
        lda z:$1C
        adc #$0010
        sta z:$1C
        cmp #$0100
        bmi L_E28A
L_E284:
        .assert * = $E284, error
        ldx z:$03
        stx z:$01
        stz z:$02
L_E28A:
        .assert * = $E28A, error
        rts
L_E28B:
        .assert * = $E28B, error
        jmp L_E118
L_E28E:
        .assert * = $E28E, error
        lda a:$1E5D
        lsr a
        clc
        adc z:$0A
        sta z:$05
        .assert * = $E297, error
        rts
L_E298:
        .assert * = $E298, error
        lda a:$1E60
        lsr a
        clc
        adc z:$0C
        sta z:$08
        .assert * = $E2A1, error
        rts
; ---- Follow step: the limit clamps ----

L_E2A2:
        .assert * = $E2A2, error
        lda z:$10
        cmp z:$05
        bpl L_E2C6
L_E2A8:
        .assert * = $E2A8, error
        sta z:$05
        clc
        adc #$0100
        sta a:$0000
        lda a:$09DD
        clc
        adc #$0008
        cmp a:$0000
        bmi L_E2C6
L_E2BD:
        .assert * = $E2BD, error
        lda z:$10
        clc
        adc #$00F8
        sta a:$09DD
L_E2C6:
        .assert * = $E2C6, error
        lda z:$0E
        cmp z:$05
        bmi L_E2E2
L_E2CC:
        .assert * = $E2CC, error
        sta z:$05
        lda a:$09DD
        sec
        sbc #$0008
        cmp z:$0E
        bpl L_E2E2
L_E2D9:
        .assert * = $E2D9, error
        lda z:$0E
        clc
        adc #$0008
        sta a:$09DD
L_E2E2:
        .assert * = $E2E2, error
        lda z:$14
        cmp z:$08
        bpl L_E30E
L_E2E8:
        .assert * = $E2E8, error
        sta z:$08
        clc
        adc #$00E0
        sta a:$0000
        lda a:$09E0
        clc
        adc #$FFE0
        cmp a:$0000
        bmi L_E316
L_E2FD:
        .assert * = $E2FD, error
        lda a:$09FF
        and #$007F
        beq L_E316
L_E305:
        .assert * = $E305, error
        ldx #$7F
        stx a:$09FE
        .assert * = $E30A, error
        jsl f:$04D06A
L_E30E:
        .assert * = $E30E, error
        lda z:$12
        cmp z:$08
        bmi L_E316
L_E314:
        .assert * = $E314, error
        sta z:$08
L_E316:
        .assert * = $E316, error
        rts
; ---- Scroll steps ----
L_E317:
        .assert * = $E317, error
        sep #$20
          .a8
        dec z:$31
        beq L_E341
L_E31D:
        .assert * = $E31D, error
        dec z:$38
        bne L_E32B
L_E321:
        .assert * = $E321, error
        lda z:$3C
        eor #$80
        sta z:$3C
        lda z:$36
        sta z:$38
L_E32B:
        .assert * = $E32B, error
        lda z:$3C
        bmi L_E345
L_E32F:
        .assert * = $E32F, error
        lda z:$3A
        sta a:$0000
        stz a:$0001
        rep #$21
          .a16
        lda z:$05
        adc a:$0000
        sta z:$05
        .assert * = $E340, error
        rts
          .a8
L_E341:
        .assert * = $E341, error
        lda #$01
        trb z:$30
L_E345:
        .assert * = $E345, error
        rep #$20
          .a16
        .assert * = $E347, error
        rts
L_E348:
        .assert * = $E348, error
        sep #$20
          .a8
        dec z:$32
        beq L_E372
L_E34E:
        .assert * = $E34E, error
        dec z:$39
        bne L_E35C
L_E352:
        .assert * = $E352, error
        lda z:$3D
        eor #$80
        sta z:$3D
        lda z:$37
        sta z:$39
L_E35C:
        .assert * = $E35C, error
        lda z:$3D
        bmi L_E376
L_E360:
        .assert * = $E360, error
        lda z:$3B
        sta a:$0000
        stz a:$0001
        rep #$21
          .a16
        lda z:$08
        adc a:$0000
        sta z:$08
        .assert * = $E371, error
        rts
          .a8
L_E372:
        .assert * = $E372, error
        lda #$02
        trb z:$30
L_E376:
        .assert * = $E376, error
        rep #$20
          .a16
        .assert * = $E378, error
        rts
; ---- Limit update ----
L_E379:
        .assert * = $E379, error
        lda z:$16
        cmp z:$0E
        beq L_E3B9
L_E37F:
        .assert * = $E37F, error
        cmp z:$05
        bmi L_E38E
L_E383:
        .assert * = $E383, error
        lda z:$05
        clc
        adc z:$0A
        cmp z:$16
        bmi L_E3B7
L_E38C:
        .assert * = $E38C, error
        bra L_E3B5
L_E38E:
        .assert * = $E38E, error
        lda a:$09DD
        sec
        sbc z:$05
        sec
        sbc z:$2C
        adc #$0002
        cmp #$0004
        bcc L_E3B5
L_E39F:
        .assert * = $E39F, error
        lda a:$09DD
        sec
        sbc a:$09FA
        bmi L_E3AB
L_E3A8:
        .assert * = $E3A8, error
        lda #$0000
L_E3AB:
        .assert * = $E3AB, error
        clc
        adc z:$05
        sec
        sbc z:$0A
        cmp z:$16
        bpl L_E3B7
L_E3B5:
        .assert * = $E3B5, error
        lda z:$16
L_E3B7:
        .assert * = $E3B7, error
        sta z:$0E
L_E3B9:
        .assert * = $E3B9, error
        lda z:$18
        cmp z:$10
        beq L_E3F9
L_E3BF:
        .assert * = $E3BF, error
        cmp z:$05
        bpl L_E3CE
L_E3C3:
        .assert * = $E3C3, error
        lda z:$05
        sec
        sbc z:$0A
        cmp z:$18
        bpl L_E3F7
L_E3CC:
        .assert * = $E3CC, error
        bra L_E3F5
L_E3CE:
        .assert * = $E3CE, error
        lda a:$09DD
        sec
        sbc z:$05
        sec
        sbc z:$2E
        adc #$0002
        cmp #$0004
        bcc L_E3F5
L_E3DF:
        .assert * = $E3DF, error
        lda a:$09DD
        sec
        sbc a:$09FA
        bpl L_E3EB
L_E3E8:
        .assert * = $E3E8, error
        lda #$0000
L_E3EB:
        .assert * = $E3EB, error
        clc
        adc z:$05
        clc
        adc z:$0A
        cmp z:$18
        bmi L_E3F7
L_E3F5:
        .assert * = $E3F5, error
        lda z:$18
L_E3F7:
        .assert * = $E3F7, error
        sta z:$10
L_E3F9:
        .assert * = $E3F9, error
        lda z:$20
        cmp z:$12
        beq L_E43C
L_E3FF:
        .assert * = $E3FF, error
        cmp z:$08
        bmi L_E40E
L_E403:
        .assert * = $E403, error
        lda z:$08
        clc
        adc z:$0A
        cmp z:$20
        bmi L_E43A
L_E40C:
        .assert * = $E40C, error
        bra L_E438
L_E40E:
        .assert * = $E40E, error
        lda a:$09E0
        sec
        sbc z:$08
        sec
        sbc z:$28
        sta a:$0000
        adc #$0002
        cmp #$0004
        bcc L_E438
L_E422:
        .assert * = $E422, error
        lda a:$09E0
        sec
        sbc a:$09FC
        bmi L_E42E
L_E42B:
        .assert * = $E42B, error
        lda #$0000
L_E42E:
        .assert * = $E42E, error
        clc
        adc z:$08
        sec
        sbc z:$0A
        cmp z:$20
        bpl L_E43A
L_E438:
        .assert * = $E438, error
        lda z:$20
L_E43A:
        .assert * = $E43A, error
        sta z:$12
L_E43C:
        .assert * = $E43C, error
        lda z:$26
        cmp z:$14
        beq L_E47F
L_E442:
        .assert * = $E442, error
        cmp z:$08
        bpl L_E451
L_E446:
        .assert * = $E446, error
        lda z:$08
        sec
        sbc z:$0A
        cmp z:$26
        bpl L_E47D
L_E44F:
        .assert * = $E44F, error
        bra L_E47B
L_E451:
        .assert * = $E451, error
        lda a:$09E0
        sec
        sbc z:$08
        sec
        sbc z:$2A
        sta a:$0000
        adc #$0002
        cmp #$0004
        bcc L_E47B
L_E465:
        .assert * = $E465, error
        lda a:$09E0
        sec
        sbc a:$09FC
        bpl L_E471
L_E46E:
        .assert * = $E46E, error
        lda #$0000
L_E471:
        .assert * = $E471, error
        clc
        adc z:$08
        clc
        adc z:$0A
        cmp z:$26
        bmi L_E47D
L_E47B:
        .assert * = $E47B, error
        lda z:$26
L_E47D:
        .assert * = $E47D, error
        sta z:$14
L_E47F:
        .assert * = $E47F, error
        rts
; ---- Layer anchor registration ----
        .a8
        .i8
L_E480:
        .assert * = $E480, error
        php
        sep #$30
        lda a:$1F3A
        bne L_E49C
L_E488:
        .assert * = $E488, error
        rep #$20
        .a16
        lda a:$1E9D
        sta a:$1EBA
        lda a:$1EA0
        sta a:$1EBC
        tdc
        sta a:$1F42
        sep #$20
        .a8
L_E49C:
        .assert * = $E49C, error
        plp
        .assert * = $E49D, error
        rtl
; ---- Input word remapping ----
L_E49E:
        .assert * = $E49E, error
        rep #$20
        .a16
        lda a:$0A0E
        sta a:$0A10
        sep #$30
        .a8
        lda z:$A8
        lsr a
        lsr a
        and #$3C
        sta z:$02
        lda z:$A9
        and #$C0
        tsb z:$02
        lda z:$A9
        lsr a
        lsr a
        lsr a
        lsr a
        and #$03
        tsb z:$02
        lda z:$A9
        and #$0F
        sta a:$0A0F
        .assert * = $E4C7, error
        jsr L_E4DB
L_E4CA:
        .assert * = $E4CA, error
        rep #$20
        .a16
        lda a:$0A10
        eor #$FFFF
        and a:$0A0E
        sta a:$0A12
        sep #$20
        .a8
        .assert * = $E4DA, error
        rts
L_E4DB:
        .assert * = $E4DB, error
        stz z:$00
        stz z:$01
        lda f:$7EFFC4
        bne L_E4E8
L_E4E5:
        .assert * = $E4E5, error
        clc
        bra L_E4EE
L_E4E8:
        .assert * = $E4E8, error
        and z:$02
        cmp f:$7EFFC4
L_E4EE:
        .assert * = $E4EE, error
        ror z:$00
        lda f:$7EFFC3
        bne L_E4F9
L_E4F6:
        .assert * = $E4F6, error
        clc
        bra L_E4FF
L_E4F9:
        .assert * = $E4F9, error
        and z:$02
        cmp f:$7EFFC3
L_E4FF:
        .assert * = $E4FF, error
        ror z:$00
        lsr z:$00
        lda f:$7EFFC2
        bne L_E50C
L_E509:
        .assert * = $E509, error
        clc
        bra L_E512
L_E50C:
        .assert * = $E50C, error
        and z:$02
        cmp f:$7EFFC2
L_E512:
        .assert * = $E512, error
        lda z:$00
        ror a
        sta a:$0A0E
        lda f:$7EFFC5
        bne L_E521
L_E51E:
        .assert * = $E51E, error
        clc
        bra L_E527
L_E521:
        .assert * = $E521, error
        and z:$02
        cmp f:$7EFFC5
L_E527:
        .assert * = $E527, error
        ror z:$01
        lsr z:$01
        lda f:$7EFFC0
        bne L_E534
L_E531:
        .assert * = $E531, error
        clc
        bra L_E53A
L_E534:
        .assert * = $E534, error
        and z:$02
        cmp f:$7EFFC0
L_E53A:
        .assert * = $E53A, error
        ror z:$01
        lda f:$7EFFC1
        bne L_E545
L_E542:
        .assert * = $E542, error
        clc
        bra L_E54B
L_E545:
        .assert * = $E545, error
        and z:$02
        cmp f:$7EFFC1
L_E54B:
        .assert * = $E54B, error
        lda z:$01
        ror a
        tsb a:$0A0F
        .assert * = $E551, error
        rts
; ---- Camera and layer position set-up ----
L_E552:
        .assert * = $E552, error
        php
        sep #$20
        rep #$10
        .i16
        .assert * = $E557, error
        jsr L_E601
L_E55A:
        .assert * = $E55A, error
        lda a:$A903,x
        sta a:$1E99
        rep #$20
        .a16
        lda a:$A8EC,x
        sta a:$1E5D
        sta a:$1E7A
        sta a:$00B5
        lda a:$A8EE,x
        sta a:$1E60
        sta a:$1E7C
        sta a:$00B7
        sta a:$1E6A
        sta a:$1E78
        lda a:$A8F0,x
        sta a:$1E9D
        sta a:$1EBA
        sta a:$00B9
        lda a:$A8F2,x
        sta a:$1EA0
        sta a:$1EBC
        sta a:$00BB
        lda a:$A8F4,x
        sta a:$1E66
        sta a:$1E6E
        lda a:$A8F6,x
        sta a:$1E68
        sta a:$1E70
        lda a:$A8FA,x
        sta a:$1E6C
        sta a:$1E7E
        lda a:$A8FC,x
        sta a:$1EA2
        lda a:$A8FE,x
        sta a:$1EA4
        lda a:$A900,x
        and #$00FF
        tay
        .assert * = $E5C6, error
        jsl f:$01827C
L_E5CA:
        .assert * = $E5CA, error
        plp
        .assert * = $E5CB, error
        rts
; ---- Start positions ----
        .a8
        .i8
L_E5CC:
        .assert * = $E5CC, error
        php
        sep #$20
        rep #$10
        .i16
        .assert * = $E5D1, error
        jsr L_E601
L_E5D4:
        .assert * = $E5D4, error
        lda a:$A901,x
        sta z:$64
        lda a:$A902,x
        sta z:$69
        rep #$20
        .a16
        lda a:$A8E8,x
        sta z:$05
        lda a:$A8EA,x
        sta z:$08
        plp
        .assert * = $E5EB, error
        rtl
        .a8
        .i8
L_E5EC:
        .assert * = $E5EC, error
        php
        sep #$20
        rep #$10
        .i16
        .assert * = $E5F1, error
        jsr L_E601
L_E5F4:
        .assert * = $E5F4, error
        rep #$20
        .a16
        lda a:$A8F8,x
        sta a:$1E6A
        sta a:$1E78
        plp
        .assert * = $E600, error
        rtl
        .a8
        .i16
L_E601:
        .assert * = $E601, error
        rep #$20
        .a16
        lda a:$1FB5
        and #$00FF
        asl a
        sta a:$0000
        lda a:$1FAE
        and #$00FF
        asl a
        tax
        lda a:$A8E4,x
        clc
        adc a:$0000
        tax
        lda a:$A8E4,x
        tax
        sep #$20
        .a8
        .assert * = $E623, error
        rts
