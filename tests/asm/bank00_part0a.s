; The 65816 code of the routines of $00:D0A5-$00:D7FF at their ROM addresses: the
; direct VRAM writers, the VRAM transfer queue writers, the DMA channel 0 transfers and
; the player selection switch. The game tests load it into a synthetic cartridge image,
; run a routine natively and in the interpreter, and compare the two.
; Each label asserts the address of its block; $DB (STP) fills what lies between.
.p816
.smart off

.segment "CODE"
        .org $8000
        .res $D0A5 - *, $DB
        .a8
        .i8

; ---- Screen parameter copy ----
L_D0A5:
        .assert * = $D0A5, error
        lda z:$15
        sta a:$00C1
        lda z:$16
        sta a:$00C2
        lda a:$1FA9
        sta a:$212E
        lda a:$1FAA
        sta a:$212F
        lda z:$19
        sta a:$00C5
        lda z:$1A
        sta a:$00C6
        lda z:$1B
        sta a:$00C8
        lda z:$2F
        sta a:$1FAD
        lda a:$1FAB
        sta a:$212A
        lda a:$1FAC
        sta a:$212B
        lda z:$1C
        sta a:$00C9
        lda z:$1D
        sta a:$00CA
        lda z:$1E
        sta a:$00CF
        lda z:$1F
        sta a:$00CB
        lda z:$20
        sta a:$00CC
        lda z:$21
        sta a:$00CD
        lda z:$26
        sta a:$09D1
        lda z:$22
        sta a:$09E6
        lda z:$23
        sta a:$0AF6
        lda z:$24
        sta a:$0B16
        lda z:$25
        sta a:$0B36
        .assert * = $D112, error
        rts

; ---- Gauge page ----
L_D113:
        .assert * = $D113, error
        lda #$80
        sta a:$2115
        lda #$28
        sta a:$0004
        ldx #$14
        ldy #$1C
        lda a:$0A0B
        bne L_D12A
L_D126:
        .assert * = $D126, error
        lda #$30
        bra L_D12C
L_D12A:
        .assert * = $D12A, error
        lda #$3C
L_D12C:
        .assert * = $D12C, error
        jsr L_D191
L_D12F:
        .assert * = $D12F, error
        ldx #$12
        lda a:$0A0B
        dec a
        dec a
        sta a:$0006
L_D139:
        .assert * = $D139, error
        lda a:$1FBC,x
        bit #$40
        beq L_D159
L_D140:
        .assert * = $D140, error
        and #$1F
        tay
        cmp #$1D
        bcc L_D149
L_D147:
        .assert * = $D147, error
        ldy #$1C
L_D149:
        .assert * = $D149, error
        cpx a:$0006
        bne L_D152
L_D14E:
        .assert * = $D14E, error
        lda #$30
        bra L_D154
L_D152:
        .assert * = $D152, error
        lda #$3C
L_D154:
        .assert * = $D154, error
        phx
        .assert * = $D155, error
        jsr L_D191
L_D158:
        .assert * = $D158, error
        plx
L_D159:
        .assert * = $D159, error
        sep #$20
        dex
        dex
        bpl L_D139
L_D15F:
        .assert * = $D15F, error
        rts

; ---- Block page ----
L_D160:
        .assert * = $D160, error
        ldx #$00
        lda a:$1FD7
        bit #$01
        beq L_D16C
L_D169:
        .assert * = $D169, error
        jsr L_D2AD
L_D16C:
        .assert * = $D16C, error
        inx
        inx
        lda a:$1FD7
        bit #$02
        beq L_D178
L_D175:
        .assert * = $D175, error
        jsr L_D2AD
L_D178:
        .assert * = $D178, error
        inx
        inx
        lda a:$1FD7
        bit #$04
        beq L_D184
L_D181:
        .assert * = $D181, error
        jsr L_D2AD
L_D184:
        .assert * = $D184, error
        inx
        inx
        lda a:$1FD7
        bit #$08
        beq L_D190
L_D18D:
        .assert * = $D18D, error
        jsr L_D2AD
L_D190:
        .assert * = $D190, error
        rts

; ---- Gauge writer ----
L_D191:
        .assert * = $D191, error
        sta a:$0004
        sty z:$00
        lda a:$9FAA,x
        sta a:$2116
        lda a:$9FAB,x
        sta a:$2117
        lda #$10
        sta a:$2118
        lda a:$0004
        sta a:$2119
        ldx z:$00
        lda #$07
        sta z:$02
L_D1B3:
        .assert * = $D1B3, error
        ldy #$04
        lda #$11
L_D1B7:
        .assert * = $D1B7, error
        dex
        bmi L_D1BE
L_D1BA:
        .assert * = $D1BA, error
        inc a
        dey
        bne L_D1B7
L_D1BE:
        .assert * = $D1BE, error
        sta a:$2118
        lda a:$0004
        sta a:$2119
        dec z:$02
        beq L_D1DF
L_D1CB:
        .assert * = $D1CB, error
        cpx #$FF
        bne L_D1B3
L_D1CF:
        .assert * = $D1CF, error
        ldx z:$02
L_D1D1:
        .assert * = $D1D1, error
        lda #$11
        sta a:$2118
        lda a:$0004
        sta a:$2119
        dex
        bne L_D1D1
L_D1DF:
        .assert * = $D1DF, error
        lda #$16
        sta a:$2118
        lda a:$0004
        sta a:$2119
        .assert * = $D1EA, error
        rts

; ---- Icon and string page ----
L_D1EB:
        .assert * = $D1EB, error
        lda #$80
        sta a:$2115
        ldx #$14
        lda a:$0A0B
        bne L_D203
L_D1F7:
        .assert * = $D1F7, error
        lda #$30
        .assert * = $D1F9, error
        jsr L_D250
L_D1FC:
        .assert * = $D1FC, error
        lda #$28
        .assert * = $D1FE, error
        jsr L_D275
L_D201:
        .assert * = $D201, error
        bra L_D20D
L_D203:
        .assert * = $D203, error
        lda #$3C
        .assert * = $D205, error
        jsr L_D250
L_D208:
        .assert * = $D208, error
        lda #$34
        .assert * = $D20A, error
        jsr L_D275
L_D20D:
        .assert * = $D20D, error
        ldx #$12
        lda a:$0A0B
        dec a
        dec a
        sta a:$0006
L_D217:
        .assert * = $D217, error
        bit a:$1FBC,x
        bvc L_D237
L_D21C:
        .assert * = $D21C, error
        cpx a:$0006
        bne L_D22D
L_D221:
        .assert * = $D221, error
        lda #$30
        .assert * = $D223, error
        jsr L_D250
L_D226:
        .assert * = $D226, error
        lda #$28
        .assert * = $D228, error
        jsr L_D275
L_D22B:
        .assert * = $D22B, error
        bra L_D237
L_D22D:
        .assert * = $D22D, error
        lda #$3C
        .assert * = $D22F, error
        jsr L_D250
L_D232:
        .assert * = $D232, error
        lda #$34
        .assert * = $D234, error
        jsr L_D275
L_D237:
        .assert * = $D237, error
        dex
        dex
        bpl L_D217
L_D23B:
        .assert * = $D23B, error
        rts

; ---- Last row ----
L_D23C:
        .assert * = $D23C, error
        lda #$80
        sta a:$2115
        ldx #$16
        lda #$3C
        .assert * = $D245, error
        jsr L_D250
L_D248:
        .assert * = $D248, error
        lda #$34
        .assert * = $D24A, error
        jsr L_D275
L_D24D:
        .assert * = $D24D, error
        sep #$20
        .assert * = $D24F, error
        rts

; ---- String writer ----
L_D250:
        .assert * = $D250, error
        sta a:$0002
        rep #$20
        .a16
        lda a:$9FD8,x
        sta a:$2116
        lda a:$A010,x
        sta z:$10
        sep #$20
        .a8
        ldy #$00
L_D264:
        .assert * = $D264, error
        lda ($10),y
        beq L_D23B
L_D268:
        .assert * = $D268, error
        sta a:$2118
        lda a:$0002
        sta a:$2119
        iny
        jmp L_D264

; ---- 2x2 block writer ----
L_D275:
        .assert * = $D275, error
        sta a:$0003
        stz a:$0002
        rep #$20
        .a16
        lda a:$9FC0,x
        sta a:$2116
        sta z:$10
        lda a:$9FF0,x
        ora a:$0002
        sta a:$2118
        inc a
        sta a:$2118
        sta z:$00
        lda z:$10
        clc
        adc #$0020
        sta a:$2116
        lda z:$00
        clc
        adc #$000F
        sta a:$2118
        inc a
        sta a:$2118
        sep #$20
        .a8
        .assert * = $D2AC, error
        rts

; ---- 2x2 block with a fixed bottom row ----
L_D2AD:
        .assert * = $D2AD, error
        rep #$20
        .a16
        lda a:$9F9A,x
        sta a:$2116
        sta z:$10
        lda a:$A008,x
        sta a:$2118
        inc a
        sta a:$2118
        lda z:$10
        clc
        adc #$0020
        sta a:$2116
        lda #$2C95
        sta a:$2118
        inc a
        sta a:$2118
        sep #$20
        .a8
        .assert * = $D2D6, error
        rts

; ---- Queued gauge ----
L_D2D7:
        .assert * = $D2D7, error
        phx
        sta a:$0004
        sty a:$0000
        ldy a:$00A5
        lda #$80
        sta a:$0600,y
        lda #$12
        sta a:$0603,y
        lda a:$9FAA,x
        sta a:$0601,y
        lda a:$9FAB,x
        sta a:$0602,y
        lda #$10
        sta a:$0604,y
        lda a:$0004
        sta a:$0605,y
        lda a:$00A5
        clc
        adc #$06
        sta a:$0010
        ldx a:$0000
        lda #$07
        sta a:$0002
L_D313:
        .assert * = $D313, error
        ldy #$04
        lda #$11
L_D317:
        .assert * = $D317, error
        dex
        bmi L_D31E
L_D31A:
        .assert * = $D31A, error
        inc a
        dey
        bne L_D317
L_D31E:
        .assert * = $D31E, error
        phy
        ldy a:$0010
        sta a:$0600,y
        lda a:$0004
        sta a:$0601,y
        inc a:$0010
        inc a:$0010
        ply
        dec a:$0002
        beq L_D357
L_D337:
        .assert * = $D337, error
        cpx #$FF
        bne L_D313
L_D33B:
        .assert * = $D33B, error
        ldx a:$0002
L_D33E:
        .assert * = $D33E, error
        phy
        ldy a:$0010
        lda #$11
        sta a:$0600,y
        lda a:$0004
        sta a:$0601,y
        inc a:$0010
        inc a:$0010
        ply
        dex
        bne L_D33E
L_D357:
        .assert * = $D357, error
        ldy a:$0010
        lda #$16
        sta a:$0600,y
        lda a:$0004
        sta a:$0601,y
        lda a:$00A5
        clc
        adc #$16
        sta a:$00A5
        plx
        lda a:$0004
        .assert * = $D372, error
        rts

; ---- Queued string ----
L_D373:
        .assert * = $D373, error
        phx
        sta a:$0001
        txy
        ldx a:$00A5
        stx a:$0002
        stz a:$0003
        lda #$80
        sta a:$0600,x
        rep #$20
        .a16
        lda a:$9FD8,y
        sta a:$0601,x
        lda a:$A010,y
        sta a:$0010
        phd
        lda #$0000
        tcd
        sep #$20
        .a8
        ldy #$00
L_D39D:
        .assert * = $D39D, error
        lda ($10),y
        beq L_D3B2
L_D3A1:
        .assert * = $D3A1, error
        sta a:$0604,x
        lda a:$0001
        sta a:$0605,x
        iny
        inx
        inx
        inc a:$0003
        bra L_D39D
L_D3B2:
        .assert * = $D3B2, error
        txa
        clc
        adc #$04
        sta a:$00A5
        ldx a:$0002
        lda a:$0003
        asl a
        sta a:$0603,x
        pld
        plx
        lda a:$0001
        .assert * = $D3C8, error
        rts

; ---- Queued 2x2 block ----
L_D3C9:
        .assert * = $D3C9, error
        sta a:$0001
        stz a:$0000
        ldy a:$00A5
        lda #$80
        sta a:$0600,y
        sta a:$0608,y
        lda #$04
        sta a:$0603,y
        sta a:$060B,y
        rep #$20
        .a16
        lda a:$9FC0,x
        sta a:$0601,y
        clc
        adc #$0020
        sta a:$0609,y
        lda a:$9FF0,x
        ora a:$0000
        sta a:$0604,y
        inc a
        sta a:$0606,y
        adc #$000F
        sta a:$060C,y
        inc a
        sta a:$060E,y
        sep #$20
        .a8
        tya
        clc
        adc #$10
        sta a:$00A5
        lda a:$0001
        .assert * = $D414, error
        rts

; ---- Queued fixed string ----
L_D415:
        .assert * = $D415, error
        sta a:$0001
        ldy a:$00A5
        lda #$80
        sta a:$0600,y
        rep #$20
        .a16
        lda a:$A07D
        sta a:$0601,y
        sep #$20
        .a8
        lda #$0A
        sta a:$0603,y
        ldx #$00
        iny
        iny
        iny
        iny
L_D435:
        .assert * = $D435, error
        lda a:$A07F,x
        beq L_D448
L_D43A:
        .assert * = $D43A, error
        sta a:$0600,y
        lda a:$0001
        sta a:$0601,y
        inx
        iny
        iny
        bra L_D435
L_D448:
        .assert * = $D448, error
        sep #$20
        sty a:$00A5
        lda a:$0001
        .assert * = $D450, error
        rts

; ---- Digit column ----
L_D451:
        .assert * = $D451, error
        lda #$80
        sta a:$2115
        rep #$20
        .a16
        lda #$58B5
        sta a:$2116
        sep #$20
        .a8
        lda a:$1FB4
        adc #$56
        sta a:$2118
        pha
        lda #$30
        sta a:$2119
        rep #$20
        .a16
        lda #$58D5
        sta a:$2116
        sep #$20
        .a8
        pla
        clc
        adc #$10
        sta a:$2118
        lda #$30
        sta a:$2119
        .assert * = $D484, error
        rts

; ---- Mirrored blocks ----
L_D485:
        .assert * = $D485, error
        ldx #$00
L_D487:
        .assert * = $D487, error
        lda a:$1FB7,x
        bpl L_D4AE
L_D48C:
        .assert * = $D48C, error
        and #$0F
        tay
        cmp #$0F
        bcc L_D495
L_D493:
        .assert * = $D493, error
        ldy #$0E
L_D495:
        .assert * = $D495, error
        phx
        txa
        asl a
        clc
        adc #$16
        cmp z:$0A
        bne L_D4A3
L_D49F:
        .assert * = $D49F, error
        lda #$2C
        bra L_D4A5
L_D4A3:
        .assert * = $D4A3, error
        lda #$38
L_D4A5:
        .assert * = $D4A5, error
        jsr L_D4AF
L_D4A8:
        .assert * = $D4A8, error
        plx
        inx
        cpx #$03
        bne L_D487
L_D4AE:
        .assert * = $D4AE, error
        rts

; ---- Mirrored block ----
L_D4AF:
        .assert * = $D4AF, error
        sta a:$0006
        sty a:$0000
        txa
        asl a
        tax
        ldy a:$00A5
        lda #$80
        sta a:$0600,y
        sta a:$0608,y
        rep #$20
        .a16
        lda a:$9FA2,x
        sta a:$0601,y
        clc
        adc #$0020
        sta a:$0609,y
        sep #$20
        .a8
        lda #$04
        sta a:$0603,y
        sta a:$060B,y
        lda a:$0006
        sta a:$0605,y
        sta a:$060D,y
        lda a:$0006
        ora #$40
        sta a:$0607,y
        sta a:$060F,y
        lda a:$0000
        cmp #$06
        bcc L_D4FB
L_D4F7:
        .assert * = $D4F7, error
        lda #$26
        bra L_D4FE
L_D4FB:
        .assert * = $D4FB, error
        clc
        adc #$20
L_D4FE:
        .assert * = $D4FE, error
        sta a:$060C,y
        sta a:$060E,y
        lda a:$0000
        sec
        sbc #$06
        bmi L_D511
L_D50C:
        .assert * = $D50C, error
        clc
        adc #$27
        bra L_D513
L_D511:
        .assert * = $D511, error
        lda #$27
L_D513:
        .assert * = $D513, error
        sta a:$0604,y
        sta a:$0606,y
        tya
        clc
        adc #$10
        sta a:$00A5
        .assert * = $D520, error
        rts

; ---- Queued gauge with a variable length ----
L_D521:
        .assert * = $D521, error
        sta a:$0007
        stz a:$0006
        ldx a:$00A5
        lda #$80
        sta a:$0600,x
        rep #$20
        .a16
        lda #$5953
        sta a:$0601,x
        lda #$0010
        ora a:$0006
        sta a:$0604,x
        sep #$20
        .a8
        lda a:$1FD2
        and #$02
        sta a:$0000
        lda a:$1FD2
        lsr a
        lsr a
        sta a:$0002
        asl a
        clc
        adc #$04
        sta a:$0603,x
        inx
        inx
        inx
        inx
        inx
        inx
        lda a:$09FF
        sta a:$0004
L_D565:
        .assert * = $D565, error
        lda a:$0004
        beq L_D576
L_D56A:
        .assert * = $D56A, error
        cmp #$04
        bcs L_D57A
L_D56E:
        .assert * = $D56E, error
        stz a:$0004
        clc
        adc #$11
        bra L_D582
L_D576:
        .assert * = $D576, error
        lda #$11
        bra L_D582
L_D57A:
        .assert * = $D57A, error
        sec
        sbc #$04
        sta a:$0004
        lda #$15
L_D582:
        .assert * = $D582, error
        sta a:$0600,x
        lda a:$0007
        sta a:$0601,x
        inx
        inx
        dec a:$0002
        bne L_D565
L_D592:
        .assert * = $D592, error
        lda a:$0000
        bne L_D5A4
L_D597:
        .assert * = $D597, error
        lda #$16
        sta a:$0600,x
        lda a:$0007
        sta a:$0601,x
        bra L_D5B3
L_D5A4:
        .assert * = $D5A4, error
        lda #$17
        clc
        adc a:$0004
        sta a:$0600,x
        lda a:$0007
        sta a:$0601,x
L_D5B3:
        .assert * = $D5B3, error
        inx
        inx
        stx a:$00A5
        .assert * = $D5B8, error
        rts

; ---- DMA channel 0: VRAM to work RAM ----
L_D5B9:
        .assert * = $D5B9, error
        jsl f:$04DA74
L_D5BD:
        .assert * = $D5BD, error
        stz a:$420C
        lda #$80
        sta a:$2115
        lda #$39
        sta a:$4301
        lda #$7F
        sta a:$4304
        lda #$81
        sta a:$4300
        rep #$20
        .a16
        lda #$A400
        sta a:$4302
        lda #$1000
        sta a:$4305
        lda #$5800
        sta a:$2116
        sep #$20
        .a8
        lda a:$213A
        lda #$01
        sta a:$420B
        .assert * = $D5F2, error
        jsl f:$04DA6B
L_D5F6:
        .assert * = $D5F6, error
        rts

; ---- DMA channel 0: work RAM to VRAM ----
L_D5F7:
        .assert * = $D5F7, error
        jsl f:$04DA74
L_D5FB:
        .assert * = $D5FB, error
        stz a:$420C
        lda #$80
        sta a:$2115
        lda #$18
        sta a:$4301
        lda #$7F
        sta a:$4304
        lda #$01
        sta a:$4300
        rep #$20
        .a16
        lda #$A400
        sta a:$4302
        lda #$1000
        sta a:$4305
        lda #$5800
        sta a:$2116
        sep #$20
        .a8
        lda #$01
        sta a:$420B
        .assert * = $D62D, error
        jsl f:$04DA6B
L_D631:
        .assert * = $D631, error
        rts

; ---- Player selection switch ----
L_D632:
        .assert * = $D632, error
        lda a:$1FFF
        and #$02
        ora a:$0A8E
        beq L_D63E
L_D63C:
        .assert * = $D63C, error
        stz z:$0A
L_D63E:
        .assert * = $D63E, error
        lda a:$0A0B
        cmp z:$0A
        beq L_D64B
L_D645:
        .assert * = $D645, error
        lda z:$0A
        cmp #$16
        bmi L_D651
L_D64B:
        .assert * = $D64B, error
        jsl f:$04DCC5
L_D64F:
        .assert * = $D64F, error
        bra L_D6CC
L_D651:
        .assert * = $D651, error
        lda z:$0A
        cmp #$16
        bcs L_D6CC
L_D657:
        .assert * = $D657, error
        jsl f:$04B097
L_D65B:
        .assert * = $D65B, error
        lda z:$0A
        sta a:$0A0B
        cmp #$00
        bne L_D66A
L_D664:
        .assert * = $D664, error
        jsl f:$04DCE1
L_D668:
        .assert * = $D668, error
        bra L_D66E
L_D66A:
        .assert * = $D66A, error
        jsl f:$04DCD4
L_D66E:
        .assert * = $D66E, error
        ldx #$30
        lda a:$0A0B
        clc
        adc #$40
        tay
        .assert * = $D677, error
        jsl f:$01804A
L_D67B:
        .assert * = $D67B, error
        jsr L_D6D6
L_D67E:
        .assert * = $D67E, error
        jsr L_D712
L_D681:
        .assert * = $D681, error
        jsl f:$04D4C9
L_D685:
        .assert * = $D685, error
        stz a:$0A2F
        stz a:$0A30
        stz a:$0A66
        stz a:$0A67
        stz a:$0A8F
        lda z:$0A
        lsr a
        tax
        lda a:$B380,x
        sta a:$0A3F
        stz a:$0A0D
        stz a:$0A3B
        lda a:$09DA
        cmp #$6E
        beq L_D6B3
L_D6AB:
        .assert * = $D6AB, error
        cmp #$70
        beq L_D6B3
L_D6AF:
        .assert * = $D6AF, error
        cmp #$72
        bne L_D6C7
L_D6B3:
        .assert * = $D6B3, error
        lda a:$0A36
        bit #$04
        beq L_D6BF
L_D6BA:
        .assert * = $D6BA, error
        stz a:$09DA
        bra L_D6C4
L_D6BF:
        .assert * = $D6BF, error
        lda #$08
        sta a:$09DA
L_D6C4:
        .assert * = $D6C4, error
        stz a:$09DB
L_D6C7:
        .assert * = $D6C7, error
        lda #$40
        tsb a:$1F37
L_D6CC:
        .assert * = $D6CC, error
        rep #$30
        .assert * = $D6CE, error
        jsl f:$04B6D0
L_D6D2:
        .assert * = $D6D2, error
        sep #$30
        .assert * = $D6D4, error
        rts
        .res $D6D6 - *, $DB

; ---- Partner X reset for records of type $1E ----
L_D6D6:
        .assert * = $D6D6, error
        lda z:$35
        cmp #$04
        bne L_D711
L_D6DC:
        .assert * = $D6DC, error
        rep #$30
        .a16
        .i16
        ldx #$10D8
L_D6E1:
        .assert * = $D6E1, error
        lda a:$0000,x
        beq L_D704
L_D6E6:
        .assert * = $D6E6, error
        lda a:$000A,x
        and #$00FF
        cmp #$001E
        bne L_D704
L_D6F1:
        .assert * = $D6F1, error
        ldy a:$0038,x
        lda a:$1E5D
        clc
        adc #$0180
        sta a:$0005,y
        sep #$20
        .a8
        stz z:$0E
        rep #$20
        .a16
L_D704:
        .assert * = $D704, error
        txa
        clc
        adc #$0040
        tax
        cmp #$1318
        bcc L_D6E1
L_D70F:
        .assert * = $D70F, error
        sep #$30
        .a8
        .i8
L_D711:
        .assert * = $D711, error
        rts

; ---- Partner wake-up for records of type 5 ----
L_D712:
        .assert * = $D712, error
        lda z:$35
        beq L_D71A
L_D716:
        .assert * = $D716, error
        cmp #$12
        bne L_D75C
L_D71A:
        .assert * = $D71A, error
        rep #$30
        .i16
        ldx #$10D8
L_D71F:
        .assert * = $D71F, error
        sep #$20
        .a8
L_D721:
        .assert * = $D721, error
        lda a:$0000,x
        beq L_D74D
L_D726:
        .assert * = $D726, error
        lda a:$000A,x
        cmp #$05
        beq L_D732
L_D72D:
        .assert * = $D72D, error
        bra L_D74D
        .res $D732 - *, $DB
L_D732:
        .assert * = $D732, error
        ldy a:$0038,x
        lda #$00
        sta a:$0030,y
        lda #$02
        sta a:$0001,y
        phx
        phy
        php
        phd
        phy
        pld
        .assert * = $D745, error
        jsl f:$02DEA3
L_D749:
        .assert * = $D749, error
        pld
        plp
        ply
        plx
L_D74D:
        .assert * = $D74D, error
        rep #$20
        .a16
        txa
        clc
        adc #$0040
        tax
        cmp #$1318
        bcc L_D71F
L_D75A:
        .assert * = $D75A, error
        sep #$30
        .a8
        .i8
L_D75C:
        .assert * = $D75C, error
        rts
