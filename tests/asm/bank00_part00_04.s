; The game's code of bank 00 $8000-$A7FF (and the shared closing sequence at $B868),
; written from what each routine does, for the tests that run the translated units
; against the interpreter. Every block and call site sits at the address the game's
; code has it (checked by .assert); routines known only by their blocks' effects and
; cycle charges are rebuilt with instructions of those lengths and charges. Bytes
; between routines that nothing here reaches are 0.
.p816
.smart off

.macro at addr
  .assert * <= addr, error, "the code runs past the next address"
  .if addr > *
    .res addr - *, $00
  .endif
.endmacro
.macro blk addr
  .assert * = addr, error, "a block is not at its address"
.endmacro

; One byte of the sound data stream at [$10],Y; Y runs $0000-$7FFF over $8000-$FFFF of
; the bank at $12 and moves on to the next bank at the end.
.macro stream_byte
  .local next
  lda [$10],y
  iny
  bpl next
  ldy #$0000
  inc $12
next:
.endmacro

.segment "CODE"
.org $8000

; ---------------------------------------------------------------- reset ($8000)
        .a8
        .i8
        blk $8000
        sei
        clc
        xce
        stz $4200
        stz $420C
        stz $420B
        lda #$00
        sta f:$7EFFFF
        blk $8012
        jsl $0080C1
        blk $8016
        jsl $00D8BF
        blk $801A
        lda #$08
        pha
        plb
        rep #$30
        .a16
        .i16
        lda #$0622
        ldx #$0622
        sec                     ; carry set
        clv                     ; overflow clear
        jmp L802B               ; (the block's length and charge: 17 bytes, 25 cycles)
L802B:  blk $802B
        lda $8000,x
        sta f:$7E2000,x
        dex
        dex
        bpl L802B
        blk $8036
        sep #$30
        .a8
        .i8
        lda #$06
        pha
        plb
        ldx #$0B
L803E:  blk $803E
        lda $8075,x
        sta $1FF3,x
        dex
        bpl L803E
        blk $8047
        rep #$10
        .i16
        ldx #$8000
L804C:  blk $804C
        lda a:$0000,x
        beq L807A
        blk $8051
        lsr a
        sta z:$00
        inx
        lda a:$0000,x
        sta z:$10
        inx
        lda a:$0000,x
        sta z:$11
        inx
L8061:  blk $8061
        lda a:$0000,x
        sta ($10)
        inx
        bcc L806F
        blk $8069
        lda a:$0000,x
        sta ($10)
        inx
L806F:  blk $806F
        ldy z:$10
        iny
        sty z:$10
        dec z:$00
        bne L8061
        blk $8078
        bra L804C
L807A:  blk $807A
        rep #$30
        .a16
        .i16
        ldx #$1FE0
L807F:  blk $807F
        stz z:$00,x
        dex
        dex
        bpl L807F
        blk $8085
        stz $1FFE
        ldx #$02FF
        txs
        sep #$10
        .i8
        ldx #$00
        txy
L8091:  blk $8091
        lda $8067,y
        sta z:$36,x
        iny
        iny
        txa
        clc
        adc #$0010
        tax
        cpx #$70
        bne L8091
        blk $80A2
        lda #$0D37
        sta $09D6
        ldx #$00
        lda #$81DA
        blk $80AD
        jsr $81A3
        blk $80B0
        jsr $8590
        blk $80B3
        .a8
        lda #$80
        sta z:$B4
        lda #$B1
        sta z:$C3
        sta $4200
        jmp L80FB

; ---------------------------------------------------------------- Cx4 set-up ($80C1)
        blk $80C1
        stz $7F52
        lda #$F7
        sta $7F6E
        lda #$1F
        sta $7F6F
        lda #$F3
        sta $7F6A
        lda #$1F
        sta $7F6B
        lda #$44
        sta $7F50
        lda #$01
        sta $7F51
        lda #$00
        sta $7F49
        lda #$80
        sta $7F4A
        lda #$02
        sta $7F4B
        stz $7F4C
        blk $80F4
        rtl

; The stop for a bad upload command: reads the coprocessor for ever.
L80F5:  blk $80F5
        lda f:$007F5E
        bra L80F5

; ---------------------------------------------------------------- scheduler ($80FB)
L80FB:  blk $80FB
        rep #$10
        .i16
        ldx #$02FF
        txs
        sep #$30
        .i8
L8103:  blk $8103
        lda $09CE
        beq L8103
        blk $8108
        inc $09CB
        ldx #$00
L810D:  blk $810D
        lda z:$30,x
        cmp #$01
        beq L813C
        blk $8113
        cmp #$02
        bne L811B
        blk $8117
        dec z:$31,x
        beq L814B
L811B:  blk $811B
        txa
        clc
        adc #$10
        tax
        cmp #$60
        beq L812E
        blk $8124
        cmp #$70
        bne L810D
        blk $8128
        stz $09CE
        jmp L80FB
L812E:  blk $812E
        stz $09CE
        lda z:$30,x
        cmp #$01
        beq L813C
        blk $8137
        bcs L814B
        blk $8139
        jmp L8103
L813C:  blk $813C
        stx z:$A0
        lda #$03
        sta z:$30,x
        lda z:$37,x
        xba
        lda z:$36,x
        tcs
        blk $8148
        rts                     ; the task's entry, taken from its stack (interpreted)
        at $814B                ; two bytes that nothing here reaches
L814B:  blk $814B
        stx z:$A0
        lda #$03
        sta z:$30,x
        rep #$30
        .a16
        .i16
        lda z:$34,x
        tcs
        plp
        ply
        plx
        blk $8159
        rts

; ---------------------------------------------------------------- sleep ($8162, $816E, $8187)
        at $8162
        phx
        phy
        php
        rep #$20
        sep #$10
        .a16
        .i8
        lda #$0102
        bra L8178
        blk $816E
        .a8
        phx
        phy
        php
        xba
        lda #$02
        rep #$20
        .a16
        bra L8178
L8178:  blk $8178
        ldx z:$A0
        sta z:$30,x
        tsc
        sta z:$34,x
        sep #$30
        .a8
        bra L811B
        blk $8183               ; a routine that always runs interpreted: not written here
        at $8187
        sep #$20
        bit $09CE
        bmi L818F
        blk $818E
        rts
L818F:  blk $818F
        .i16
        phx
        phy
        php
        rep #$20
        sep #$10
        .a16
        .i8
        ldx z:$A0
        lda #$0102
        sta z:$30,x
        tsc
        sta z:$34,x
        jmp L80FB

; ---------------------------------------------------------------- task start and stop
        blk $81A3
        php
        rep #$20
        sta z:$32,x
        lda #$0101
        sta z:$30,x
        plp
        blk $81AE
        rts
        blk $81AF
        phd
        pea $0000
        pld
        blk $81B4
        jsr $81A3
        blk $81B7
        pld
        rtl
        blk $81B9
        at $81C0
        php
        rep #$30
        .a16
        .i16
        ldx #$0000
L81C6:  blk $81C6
        lsr a
        bcc L81CB
        blk $81C9
        stz z:$30,x
L81CB:  blk $81CB
        pha
        txa
        clc
        adc #$0010
        tax
        pla
        cpx #$0070
        bcc L81C6
        blk $81D8
        plp
        rts

; ---------------------------------------------------------------- sound upload ($83BD-$851A)
        at $83BD
        .a8
        .i8
        lda $1FAE
        bne L83D4
        blk $83C2
        lda a:$00A8
        ora a:$00A9
        and #$F0
        beq L83D4
        blk $83CC
        sta $1FAE
        blk $83CF
        jsr $8567
        blk $83D2
        lda #$01
L83D4:  blk $83D4
        rts

        blk $83D5               ; one upload: A = number, Y = command
        sty z:$02
        rep #$30
        .a16
        .i16
        and #$00FF
        sta z:$00
        asl a                   ; n <= $FF: the carry comes out clear
        adc z:$00
        tax
        lda f:$098000,x
        and #$7FFF
        tay
        lda #$8000
        sta z:$10
        sep #$20
        .a8
        clc
        lda f:$098002,x
        adc #$09
        sta z:$12
        txa                     ; zero only for upload 0 (A is loaded again before use)
        beq L8425
        blk $83FD
        ldx #$001F
L8400:  blk $8400
        stz $09A2,x
        dex
        bpl L8400
        blk $8406
        stz $09D3
        stz $09D4
        lda f:$7EFFFE
L8410:  blk $8410
        cmp $2142
        bne L8410
        blk $8415
        lda z:$02
        cmp #$F9
        beq L8422
        cmp #$FA
        beq L8422
        blk $841F
        jmp L80F5
L8422:  blk $8422
        sta $2140
L8425:  blk $8425
        rep #$20
        .a16
        lda #$BBAA
        cmp $2140
        bne L8425
        sep #$20
        .a8
        blk $8431
        lda #$CC
        bra L8469
L8435:  blk $8435               ; first data byte of a block
        stream_byte
        xba
        lda #$00
        bra send
next_data:  xba                     ; next data byte, the counter kept in B
        stream_byte
        xba
echo:  cmp $2140
        bne echo
        inc a
send:  rep #$20
        .a16
        sta $2140
        sep #$20
        .a8
        dex
        bne next_data
last_echo:  cmp $2140
        bne last_echo
kick_again:  adc #$03                ; the next kick value, never 0
        beq kick_again
        at $8469
L8469:  blk $8469               ; block header
        pha
        stream_byte
        xba
        stream_byte
        xba
        tax
        stream_byte
        xba
        stream_byte
        sta $2143
        xba
        sta $2142
        cpx #$0001
        lda #$00
        rol a
        sta $2141
        adc #$7F                ; overflow set when the block has data
        pla
        sta $2140
L84AC:  blk $84AC
        cmp $2140
        bne L84AC
        blk $84B1
        bvs L8435
        blk $84B3
        sep #$30
        .i8
        lda #$01
        sta f:$7EFFFE
        blk $84BB
        rts

        blk $84BC               ; far entry of the upload by table
        php
        rep #$20
        phd
        pea $0000
        pld
        jsr $84CA
        pld
        plp
        rtl

        blk $84CA               ; upload by table: A = number, X = fallback
        sep #$20
        .a8
        pha
        lda #$03
        bit $1FB2
        beq L84D6
        blk $84D4
        pla
        rts
L84D6:  blk $84D6
        pla
        tay
        sep #$10
        .i8
        lda $8077,y
        tay
        lda $8087,y
        beq L84F1
        blk $84E3
        pha
        blk $84E4
        jsr $84FD
        blk $84E7
        pla
L84E8:  blk $84E8
        sta f:$7EFFFD
        ldy #$FA
        jmp $83D5
L84F1:  blk $84F1
        txa
        cmp f:$7EFFFD
        bne L84E8
        blk $84F8
        lda #$FB
        jmp $8579

L84FD:  blk $84FD               ; a list of uploads: Y = list index
        lda $8088,y
        cmp #$FF
        beq L850E
        blk $8504
        phy
        ldy #$F9
        blk $8507
        jsr $83D5
        blk $850A
        ply
        iny
        bra L84FD
L850E:  blk $850E
        rts

        blk $850F               ; far entry of one upload
        phd
        pea $0000
        pld
        ldy #$F9
        blk $8516
        jsr $83D5
        blk $8519
        pld
        rtl

; ---------------------------------------------------------------- sound requests ($8555-$858F)
        at $8555
        sep #$30
        lda #$FF
        bra L857D
        blk $855B
        sep #$30
        lda #$FE
        bra L857D
        blk $8561
        sep #$30
        lda #$F6
        bra L857D
        blk $8567
        sep #$30
        lda #$F0
        bra L857D
        blk $856D
        phx
        phy
        php
        sep #$30
        blk $8572
        jsr $857D
        blk $8575
        plp
        ply
        plx
        rtl
        blk $8579
        sep #$30
        ldy #$00
L857D:  blk $857D
        ldx $09D3
        sta $09A2,x
        tya
        sta $09A3,x
        inx
        inx
        txa
        and #$1E
        sta $09D3
        rts

; ---------------------------------------------------------------- PPU set-up ($8590, $85C5)
        blk $8590
        rep #$20
        stz z:$B5
        stz z:$B7
        stz z:$B9
        stz z:$BB
        stz z:$BD
        stz z:$BF
        sep #$30
        lda #$09
        sta a:$00CF
        lda #$51
        sta $2107
        lda #$59
        sta $2108
        lda #$0A
        sta $2109
        sta a:$00CE
        lda #$11
        sta $210B
        lda #$00
        sta $210C
        sta a:$00C7
        blk $85C4
        rts
        blk $85C5
        lda #$09
        sta $2105
        stz $2106
        rep #$20
        stz z:$B5
        stz z:$B7
        stz z:$B9
        stz z:$BB
        stz z:$BD
        stz z:$BF
        sep #$20
        stz $2123
        stz a:$00C5
        stz $2124
        stz a:$00C6
        stz z:$C2
        stz $212E
        stz $1FA9
        stz $212F
        stz $1FAA
        stz a:$00C9
        stz a:$00CA
        lda #$E0
        sta $2132
        sta a:$00CB
        sta a:$00CC
        sta a:$00CD
        lda #$17
        sta $212C
        sta a:$00C1
        stz $212D
        stz a:$00C2
        lda #$0A
        sta a:$00CE
        blk $861E
        rts

; ---------------------------------------------------------------- task starters ($8669, $867B)
        at $8669
        rep #$30
        .a16
        .i16
        lda #$8675
        ldx #$0040
        sep #$30
        .a8
        .i8
        jmp $81A3
        blk $8676               ; the task's code (interpreted)
        at $867B
        rep #$30
        .a16
        .i16
        lda #$8687
        ldx #$0040
        sep #$30
        .a8
        .i8
        jmp $81A3
        blk $8688
        at $868D

; ---------------------------------------------------------------- tile-map queue ($868D, $8691)
        blk $868D
        jsr $8691
        blk $8690
        rtl
        blk $8691
        sep #$30
        sta z:$02
        and #$7F
        asl a
        tay
        lda $8D9A,y
        sta z:$10
        lda $8D9B,y
        sta z:$11
        ldx z:$A5
        ldy #$00
L86A7:  blk $86A7
        lda ($10),y
        beq L86F2
        blk $86AB
        sta z:$00
        asl a
        sta $0603,x
        iny
        lda ($10),y
        sta z:$01
        iny
        lda #$80
        sta $0600,x
        inx
        lda ($10),y
        sta $0600,x
        iny
        inx
        lda ($10),y
        sta $0600,x
        iny
        inx
        inx
        lda z:$02
        bmi L86E3
L86D0:  blk $86D0
        lda ($10),y
        sta $0600,x
        iny
        inx
        lda z:$01
        sta $0600,x
        inx
        dec z:$00
        bne L86D0
        blk $86E1
        bra L86A7
L86E3:  blk $86E3
        stz $0600,x
        inx
        iny
        stz $0600,x
        inx
        dec z:$00
        bne L86E3
        blk $86F0
        bra L86A7
L86F2:  blk $86F2
        stx z:$A5
        rts

; ---------------------------------------------------------------- sprite clear and yield ($86F5, $8703)
        blk $86F5
        jsr $8703
        blk $86F8
        lda #$07
        tsb z:$A3
        jmp $8162
        at $8703
        ldx #$00
        lda #$E0
L8707:  blk $8707
        sta $6001,x
        sta $6101,x
        dex
        dex
        dex
        dex
        bne L8707
        blk $8713
        ldx #$1F
L8715:  blk $8715
        stz $6200,x
        dex
        bpl L8715
        blk $871B
        stz z:$E4
        stz z:$E6
        rts

; ---------------------------------------------------------------- transfer list ($872F-$87CC)
        at $872F
        rep #$20
        .a16
        phd
        lda #$0000
        tcd
        blk $8736
        jsr $873B
        blk $8739
        pld
        rtl
        blk $873B
        rep #$20
        lda $97AD,y
        sta z:$10
        ldy #$00
        ldx z:$A4
L8746:  blk $8746
        rep #$21
        blk $8748
        lda ($10),y
        bit #$0001
        bne L8799
        blk $874F
        jsr $879E
        blk $8752
        lda z:$00
        sta $0503,x
        lda z:$14
        sta $0501,x
        lda z:$18
        sta $0505,x
        sep #$20
        .a8
        lda z:$1A
        sta $0507,x
        lda #$80
        sta $0500,x
        bcc L8793
        blk $876F
        txa
        clc
        adc #$08
        tax
        rep #$21
        .a16
        lda z:$02
        sta $0503,x
        lda z:$1C
        sta $0501,x
        lda #$8000
        sta $0505,x
        sep #$20
        .a8
        lda z:$1A
        inc a
        sta $0507,x
        lda #$80
        sta $0500,x
L8793:  blk $8793
        txa
        adc #$08
        tax
        bcc L8746
L8799:  blk $8799
        sep #$30
        blk $879B
        stx z:$A4
        rts
        blk $879E
        .a16
        sta z:$00
        iny
        iny
        lda ($10),y
        sta z:$14
        iny
        iny
        lda ($10),y
        sta z:$18
        iny
        iny
        lda ($10),y
        sta z:$1A
        iny
        lda z:$18
        adc z:$00
        bcc L87CB
        blk $87B9
        beq L87CB
        blk $87BB
        sta z:$02
        eor #$FFFF
        adc z:$00
        sta z:$00
        lsr a
        adc z:$14
        sta z:$1C
        sec
        rts
L87CB:  blk $87CB
        clc
        rts

; ---------------------------------------------------------------- colour tiles ($87D7)
        at $87D7
        .a8
        .i8
        jsl $04DA74
        blk $87DB
        stz $420C
        blk $87DE
        jsl $04DA51
        blk $87E2
        lda #$80
        sta $2115
        stz $2116
        lda $817C,x
        sta $2117
        lda #$00
L87F2:  blk $87F2
        pha
        sta z:$02
        ldy #$02
L87F7:  blk $87F7
        lda #$00
        lsr z:$02
        bcc L87FE
        blk $87FD
        dec a
L87FE:  blk $87FE
        xba
        lda #$00
        lsr z:$02
        bcc L8806
        blk $8805
        dec a
L8806:  blk $8806
        xba
        ldx #$07
        rep #$20
        .a16
L880B:  blk $880B
        sta $2118
        dex
        bpl L880B
        blk $8811
        sep #$20
        .a8
        dey
        bne L87F7
        blk $8816
        pla
        inc a
        cmp #$10
        bcc L87F2
        blk $881C
        stz a:$00B4
        blk $881F
        jsl $04DA6B
        blk $8823
        rts

; ---------------------------------------------------------------- screen reset helpers ($8824, $8841)
        blk $8824
        stz $08D1
        stz $08D8
        stz $08DF
        stz $08E6
        stz $08ED
        stz $08F4
        stz $08FB
        stz $420C
        blk $883C
        rts
        at $8841
        phb
        php
        sep #$30
        lda #$00
        pha
        plb
        rep #$30
        .a16
        .i16
        ldx #$09D8
        ldy #$0ACF
L8851:  blk $8851
        stz a:$0000,x
        inx
        inx
        dey
        bne L8851
        blk $8859
        plp
        plb
        rts

; ---------------------------------------------------------------- screen reset sequence ($88E9)
        at $88E9
        .a8
        .i8
        lda #$02
        sta z:$39
        lda #$3C
        sta z:$D6
        stz $09D1
        stz z:$C4
        stz z:$C4
        ldx #$00
        blk $88FA
        jsr $87D7
        blk $88FD
        ldx #$01
        blk $88FF
        jsr $87D7
        blk $8902
        jsr $85C5
        blk $8905
        jsr $8841
        blk $8908
        jsr $8824
        blk $890B
        jmp $86F5

; ---------------------------------------------------------------- layer hop records ($8A40-$8BE0)
        at $8A40
        phd
        lda #$0A
        xba
        lda #$18
        tcd
L8A47:  blk $8A47
        lda z:$00
        beq L8A68
        blk $8A4B
        jsr $8A79
        blk $8A4E
        lda z:$01
        asl a
        asl a
        asl a
        tax
        lda z:$03
        sta $09D9,x
        lda z:$04
        sta $09DA,x
        lda z:$06
        sta $09DD,x
        lda z:$07
        sta $09DE,x
L8A68:  blk $8A68
        rep #$20
        .a16
        tdc
        clc
        adc #$0020
        tcd
        cmp #$0A58
        sep #$20
        .a8
        bne L8A47
        blk $8A77
        pld
        rts
        blk $8A79
        lda z:$01
        asl a
        tax
        jmp ($8A80,x)
        blk $8A80
        .word $8A84, $8A84
        blk $8A84
        lda z:$08
        asl a
        tax
        jmp ($8A8B,x)
        blk $8A8B
        .word $8A9B, $8ACA, $8AD1, $8AF7, $8B56, $8ACA, $8AD1, $8B73
        blk $8A9B
        jsr $8BA5
        blk $8A9E
        lda #$04
        sta z:$13
        ldx z:$01
        lda $87F4,x
        sta z:$0F
        lda $87F6,x
        sta z:$10
        lda z:$01
        bne L8ABA
        blk $8AB2
        lda #$02
        ldy #$20
        blk $8AB6
        jsl $04D9A7
L8ABA:  blk $8ABA
        lda z:$10
        sta $08C0
        lda #$1F
        ldy #$20
        blk $8AC3
        jsl $04D9CE
        blk $8AC7
        inc z:$08
        rts
        blk $8ACA
        dec z:$0F
        bne L8AD0
        blk $8ACE
        inc z:$08
L8AD0:  blk $8AD0
        rts
        blk $8AD1
        lda #$1F
        sta z:$11
        blk $8AD5
        jsr $8BA5
        blk $8AD8
        stz z:$02
        stz z:$05
        lda #$CF
        sta z:$0C
        lda #$03
        sta z:$0D
        lda #$00
        sta z:$0E
        lda #$83
        sta z:$09
        lda #$F9
        sta z:$0A
        lda #$FF
        sta z:$0B
        inc z:$08
        rts
        blk $8AF7
        lda z:$10
        sta $08C0
        lda z:$11
        ldy #$20
        blk $8B00
        jsl $04D9CE
        blk $8B04
        dec z:$11
        dec z:$11
        lda z:$11
        bpl L8B0E
        blk $8B0C
        stz z:$11
L8B0E:  blk $8B0E
        lda z:$0B
        bpl L8B4C
        blk $8B12
        clc
        lda z:$02
        adc z:$0C
        sta z:$02
        lda z:$03
        adc z:$0D
        sta z:$03
        lda z:$04
        adc z:$0E
        sta z:$04
        clc
        lda z:$05
        adc z:$09
        sta z:$05
        lda z:$06
        adc z:$0A
        sta z:$06
        lda z:$07
        adc z:$0B
        sta z:$07
        clc
        lda z:$09
        adc #$50
        sta z:$09
        lda z:$0A
        adc #$00
        sta z:$0A
        lda z:$0B
        adc #$00
        sta z:$0B
        rts
L8B4C:  blk $8B4C
        dec z:$13
        beq L8B53
        blk $8B50
        inc z:$08
        rts
L8B53:  blk $8B53
        stz z:$00
        rts
        blk $8B56
        lda z:$10
        sta $08C0
        lda z:$11
        ldy #$20
        blk $8B5F
        jsl $04D9CE
        blk $8B63
        clc
        lda z:$11
        adc #$03
        sta z:$11
        cmp #$20
        bcc L8B72
        blk $8B6E
        lda #$02
        sta z:$08
L8B72:  blk $8B72
        rts
        blk $8B73
        lda #$03
        sta z:$08
        rts
        at $8BA5
        rep #$20
        .a16
        lda #$FFB1
        sta z:$03
        lda #$0047
        sta z:$06
        sep #$20
        .a8
        rts
        at $8BB8
        rep #$20
        .a16
        lda $09D9
        sta a:$00B5
        lda $09DD
        sta a:$00B7
        lda $09E1
        sta a:$00B9
        lda $09E5
        sta a:$00BB
        lda $09E9
        sta a:$00BD
        lda $09ED
        sta a:$00BF
        sep #$20
        .a8
        rts
        blk $8BE1

; ---------------------------------------------------------------- work-RAM clears, tile-map upload ($90B6-$9114)
        at $90B6
        .i16
        sta z:$00
        lda #$80
        sta $2115
        sty $2116
        ldy #$0400
        ldx #$0000
L90C6:  blk $90C6
        lda f:$7F0000,x
        sta $2118
        lda f:$7F0001,x
        and #$E3
        ora z:$00
        sta $2119
        inx
        inx
        dey
        bne L90C6
        blk $90DD
        rts
        blk $90DE
        rep #$30
        .a16
        ldx #$010E
L90E3:  blk $90E3
        stz $09D8,x
        dex
        dex
        bpl L90E3
        blk $90EA
        sep #$30
        rts
        blk $90ED
        rep #$30
        pea $067E
        plb
        ldx #$7DFE
L90F6:  blk $90F6
        stz $2800,x
        dex
        dex
        bpl L90F6
        blk $90FD
        plb
        sep #$30
        rts
        blk $9101
        rep #$30
        pea $067E
        plb
        ldx #$03FE
L910A:  blk $910A
        stz $E800,x
        dex
        dex
        bpl L910A
        blk $9111
        plb
        sep #$30
        blk $9114
        rts
        .a8
        .i8

; ---------------------------------------------------------------- sequence steps ($9170-$953C)
        at $9170
        lda #$30
        sta z:$D8
        rep #$10
        .i16
        ldy #$011C
        blk $9179
        jsl $01805B
        blk $917D
        sep #$10
        .i8
        lda #$02
        sta z:$3B
        jmp $8669
        blk $9186
        dec z:$D8
        bne L919C
        blk $918A
        lda #$04
        sta z:$D8
        lda #$80
        sta z:$D9
        lda #$3E
        blk $9194
        jsl $00E97B
        blk $9198
        lda #$04
        sta z:$3B
L919C:  blk $919C
        rts
        at $91D2
        dec z:$D9
        bne L91DA
        blk $91D6
        inc z:$3A
        inc z:$3A
L91DA:  blk $91DA
        rts
        at $9254
        lda #$30
        sta z:$D8
        inc z:$3B
        inc z:$3B
        lda #$92
        sta z:$CA
        lda #$1F
        sta z:$CB
        sta z:$CC
        sta z:$CD
        jmp $8669
        blk $926B
        dec z:$D8
        bne L928B
        blk $926F
        lda #$04
        sta z:$D8
        lda #$80
        sta z:$D9
        lda #$19
        blk $9279
        jsl $00E97B
        blk $927D
        inc $1F2B
        inc $1F55
        blk $9283
        jsl $07FC50
        blk $9287
        inc z:$3B
        inc z:$3B
L928B:  blk $928B
        rts
        at $92C1
        lda $1F50
        beq L92DB
        blk $92C6
        stz z:$B6
        lda $09CB
        and #$01
        bne L92DB
        blk $92CF
        dec z:$CB
        dec z:$CC
        dec z:$CD
        bne L92DB
        blk $92D7
        inc z:$3B
        inc z:$3B
L92DB:  blk $92DB
        rts
        blk $92DC
        lda a:$0060
        bne L92E5
        blk $92E1
        inc z:$3B
        inc z:$3B
L92E5:  blk $92E5
        rts
        blk $92E6
        lda z:$D9
        cmp #$20
        bne L92EF
        blk $92EC
        jsr $867B
L92EF:  blk $92EF
        dec z:$D9
        bne L9302
        blk $92F3
        lda #$60
        sta z:$D9
        lda #$80
        sta $1F36
        inc z:$3A
        inc z:$3A
        stz z:$3B
L9302:  blk $9302
        rts
        at $935B
        rep #$20
        .a16
        lda a:$00B9
        sec
        sbc #$0008
        sta a:$00B9
        sep #$20
        .a8
        ldx z:$3B
        blk $936B
        jmp ($936E,x)
        blk $936E
        .word $9374, $9383, $9391
        blk $9374
        dec z:$D8
        bne L9382
        blk $9378
        lda #$22
        blk $937A
        jsl $00E97B
        blk $937E
        lda #$02
        sta z:$3B
L9382:  blk $9382
        rts
        blk $9383
        lda a:$0060
        bne L9390
        blk $9388
        lda #$C0
        sta z:$D9
        lda #$04
        sta z:$3B
L9390:  blk $9390
        rts
        blk $9391
        lda z:$D9
        cmp #$20
        bne L939A
        blk $9397
        jsr $867B
L939A:  blk $939A
        dec z:$D9
        bne L93A8
        blk $939E
        lda #$20
        sta z:$D9
        inc z:$3A
        inc z:$3A
        stz z:$3B
L93A8:  blk $93A8
        rts
        at $9415
        lda #$23
        blk $9417
        jsl $00E97B
        blk $941B
        lda #$04
        sta a:$00C1
        inc z:$3B
        inc z:$3B
        jmp $8669
        blk $9427

; ---------------------------------------------------------------- window opening and set-up ($947B-$95EC)
        at $947B
        rep #$20
        .a16
        blk $947D
        jsr $95DC
        blk $9480
        lda z:$DE
        cmp #$0018
        beq L9491
        blk $9487
        dec z:$DE
        dec z:$DE
        inc z:$E0
        inc z:$E0
        bra L94A3
L9491:  blk $9491
        sep #$20
        .a8
        inc z:$3B
        inc z:$3B
        lda #$03
        sta a:$00CA
        stz z:$D9
        stz z:$D8
        inc $1F55
L94A3:  blk $94A3
        sep #$20
        blk $94A5
        rts
        at $9532
        dec z:$D9
        bne L953C
        blk $9536
        inc z:$3A
        inc z:$3A
        stz z:$3B
L953C:  blk $953C
        rts
        at $9571
        lda #$0A
        sta $2109
        lda #$17
        sta a:$00C1
        sta a:$00C2
        sta $212E
        lda #$33
        sta a:$00C5
        sta a:$00C8
        lda #$02
        sta a:$00C6
        lda #$08
        trb a:$00CF
        stz a:$00C9
        stz a:$00CB
        stz a:$00CC
        stz a:$00CD
        lda #$01
        sta a:$00CA
        rep #$30
        .a16
        .i16
        stz a:$00BD
        stz a:$00BF
        phb
        ldx #$B557
        ldy #$08D1
        lda #$0006
        blk $95B6
        .byte $54, $00, $06     ; MVN: destination bank $00, source bank $06
        plb
        sep #$30
        .a8
        .i8
        blk $95BC
        rts
        blk $95BD
        rep #$30
        .a16
        .i16
        phb
        ldx #$883B
        ldy #$08D8
        lda #$0006
        blk $95C9
        .byte $54, $00, $06
        ldx #$8842
        ldy #$0952
        lda #$0013
        blk $95D5
        .byte $54, $00, $06
        plb
        sep #$30
        .a8
        .i8
        blk $95DB
        rts
        blk $95DC
        php
        rep #$20
        phd
        pea $00DA
        pld
        sep #$10
        blk $95E6
        jsl $03B97C
        blk $95EA
        pld
        plp
        rts

; ---------------------------------------------------------------- colour flash, scroll ($95ED-$964B)
        blk $95ED
        lda z:$CB
        beq L95FC
        blk $95F1
        dec z:$CB
        lda z:$CC
        beq L95FB
        blk $95F7
        dec z:$CC
        dec z:$CD
L95FB:  blk $95FB
        rts
L95FC:  blk $95FC
        lda z:$D8
        bne L960A
        blk $9600
        jsl $04BE35
        blk $9604
        and #$1F
        sta z:$D8
        bra L95FB
L960A:  blk $960A
        dec z:$D8
        bne L95FB
        blk $960E
        lda #$0A
        sta z:$CB
        lda #$02
        sta z:$CC
        sta z:$CD
        blk $9618
        rts
        blk $9619
        jsr $9637
        blk $961C
        dec z:$D8
        bne L9636
        blk $9620
        lda #$04
        sta z:$D8
        rep #$20
        .a16
        inc a:$00B9
        lda a:$00B9
        cmp #$0200
        bne L9634
        blk $9631
        stz a:$00B9
L9634:  blk $9634
        sep #$20
        .a8
L9636:  blk $9636
        rts
        blk $9637
        rep #$20
        .a16
        lda a:$00B9
        clc
        adc #$0108
        sta z:$00
        lda a:$00BB
        sta z:$02
        sep #$20
        .a8
        jmp $B868
        blk $964C

; ---------------------------------------------------------------- colour buffer save and restore ($982F-$988E)
        at $982F
        rep #$30
        .a16
        .i16
        phb
        ldy #$A600
        ldx #$0300
        lda #$00FF
        blk $983B
        .byte $54, $7F, $00     ; MVN: destination bank $7F, source bank $00
        ldy #$A700
        ldx #$0480
        lda #$007F
        blk $9847
        .byte $54, $7F, $00
        blk $984A
        plb
        sep #$30
        .a8
        .i8
        blk $984D
        rts
        blk $984E
        rep #$30
        .a16
        .i16
        phb
        ldx #$A600
        ldy #$0300
        lda #$00FF
        blk $985A
        .byte $54, $00, $7F     ; MVN: destination bank $00, source bank $7F
        ldx #$A700
        ldy #$0480
        lda #$007F
        blk $9866
        .byte $54, $00, $7F
        blk $9869
        bra L9886
        blk $986B
        rep #$30
        phb
        ldx #$A400
        ldy #$0300
        lda #$00FF
        blk $9877
        .byte $54, $00, $7F
        ldx #$A500
        ldy #$0480
        lda #$007F
        blk $9883
        .byte $54, $00, $7F
L9886:  blk $9886
        plb
        sep #$30
        .a8
        .i8
        lda #$01
        sta a:$00A1
        blk $988E
        rts

; ---------------------------------------------------------------- colour range add and subtract ($9893-$9947)
        blk $988F
        at $9893
        .a8
        .i16
        sty a:$0008
        phd
        rep #$20
        .a16
        lda #$0000
        tcd
L989D:  blk $989D
        lda $0300,x
        sta a:$0002
        stz $0300,x
        lda #$001F
        blk $98A9
        jsr $98C8
        blk $98AC
        lda #$03E0
        blk $98AF
        jsr $98C8
        blk $98B2
        lda #$7C00
        blk $98B5
        jsr $98C8
        blk $98B8
        inx
        inx
        cpx a:$0008
        bne L989D
        blk $98BF
        sep #$20
        .a8
        pld
        lda #$01
        sta a:$00A1
        blk $98C7
        rts
        blk $98C8
        .a16
        sta a:$0006
        lda a:$0002
        and a:$0006
        sta a:$0004
        lda a:$0000
        and a:$0006
        clc
        adc a:$0004
        cmp a:$0006
        bcc L98E6
        blk $98E3
        lda a:$0006
L98E6:  blk $98E6
        ora $0300,x
        sta $0300,x
        blk $98EC
        rts
        at $98F1
        .a8
        sty a:$0008
        phd
        rep #$20
        .a16
        lda #$0000
        tcd
L98FB:  blk $98FB
        lda $0300,x
        sta a:$0002
        stz $0300,x
        lda #$001F
        blk $9907
        jsr $9926
        blk $990A
        lda #$03E0
        blk $990D
        jsr $9926
        blk $9910
        lda #$7C00
        blk $9913
        jsr $9926
        blk $9916
        inx
        inx
        cpx a:$0008
        bne L98FB
        blk $991D
        sep #$20
        .a8
        pld
        lda #$01
        sta a:$00A1
        blk $9925
        rts
        blk $9926
        .a16
        sta a:$0006
        lda a:$0000
        and a:$0006
        sta a:$0004
        lda a:$0002
        and a:$0006
        sec
        sbc a:$0004
        bpl L9941
        blk $993E
        lda #$0000
L9941:  blk $9941
        ora $0300,x
        sta $0300,x
        blk $9947
        rts

; ---------------------------------------------------------------- screen set-up step ($9995)
        at $9995
        .a8
        .i8
        stz $1FAE
        stz $1FAF
        stz $1FB0
        stz $1FB1
        stz $1FB2
        stz $1FB3
        stz $1FD6
        stz $1FD7
        stz $1FDA
        lda #$02
        sta $1FB4
        lda #$10
        sta $1FD2
        stz $1FD1
        stz $1FD3
        stz $1FB6
        stz $1FD4
        stz $1FD7
        rep #$20
        stz $1FB7
        stz $1FB9
        sep #$20
        blk $99D3
        jsr $A3AE
        blk $99D6
        lda #$40
        sta $1FD0
        lda #$02
        sta z:$D0
        stz z:$D1
        stz z:$D2
        ldx #$00
        blk $99E5
        jsr $87D7
        blk $99E8
        ldx #$01
        blk $99EA
        jsr $87D7
        blk $99ED
        jsr $85C5
        blk $99F0
        jsr $8841
        blk $99F3
        jsr $8824
        blk $99F6
        jmp $86F5
        blk $99F9

; ---------------------------------------------------------------- mode and phase steps ($9A4B, $9DA2, $A0B4, $A17B)
        at $9A4B
        stz $1FD5
        ldx $1FAE
        bne L9A5D
L9A53:  blk $9A53
        lda #$01
        sta $1FD5
        lda #$04
        sta z:$D2
        rts
L9A5D:  blk $9A5D
        lda $891D,x
        beq L9A53
        blk $9A62
        jsr $A49D
        blk $9A65
        ldx $1FAE
        and $892C,x
        bne L9A53
        blk $9A6D
        lda #$02
        sta z:$D2
        blk $9A71
        rts
        at $9DA2
        stz $1FB6
        lda #$02
        sta z:$D3
        ldy #$02
        blk $9DAB
        jsr $8561
        blk $9DAE
        lda #$3C
        sta z:$D6
        blk $9DB2
        rts

; ---------------------------------------------------------------- camera descent ($9E6C, twin at $A0E6)
.macro descent base
  .local l_done, l_past
  .a8
  .i8
        blk base
        rep #$21
        .a16
        lda $1E60
        adc #$0020
        sta $1E60
        cmp z:$D6
        beq l_done
        blk base + $0F
        bpl l_past
l_done: blk base + $11
        sep #$20
        .a8
        jmp $DE3A
l_past: blk base + $16
        .a16
        lda z:$D6
        sta $1E60
        sta $1E7C
        sep #$20
        .a8
        phd
        pea $09D8
        pld
        blk base + $25
        jsl $00E5CC
        blk base + $29
        pld
        rep #$20
        .a16
        stz $1E80
        lda #$00E0
        sta $1E82
        stz $1E84
        sta $1E86
        sep #$20
        .a8
        inc z:$D3
        inc z:$D3
        jmp $8669
        blk base + $44
.endmacro
        at $9E6C
        descent $9E6C

        at $A0B4
        lda #$02
        sta z:$D3
        lda $1FAE
        sta a:$00E0
        lda $1FB5
        sta a:$00E1
        ldy #$02
        blk $A0C6
        jsr $8561
        blk $A0C9
        lda #$3C
        sta z:$D6
        blk $A0CD
        rts
        at $A0E6
        descent $A0E6
        at $A17B
        rts

; ---------------------------------------------------------------- visible lists save and restore ($A370, $A38F)
        at $A370
        phb
        rep #$30
        .a16
        .i16
        lda #$000B
        ldx #$00E2
        ldy #$B400
        blk $A37C
        .byte $54, $7F, $00
        ldx #$0700
        ldy #$B40C
        lda #$017F
        blk $A388
        .byte $54, $7F, $00
        sep #$30
        .a8
        .i8
        plb
        blk $A38E
        rts
        blk $A38F
        phb
        rep #$30
        .a16
        .i16
        lda #$000B
        ldx #$B400
        ldy #$00E2
        blk $A39B
        .byte $54, $00, $7F
        ldx #$B40C
        ldy #$0700
        lda #$017F
        blk $A3A7
        .byte $54, $00, $7F
        sep #$30
        .a8
        .i8
        plb
        blk $A3AD
        rts

; ---------------------------------------------------------------- status word table ($A3AE, $A3BC)
        blk $A3AE
        rep #$20
        .a16
        ldx #$14
LA3B2:  blk $A3B2
        stz $1FBB,x
        dex
        dex
        bpl LA3B2
        blk $A3B9
        sep #$20
        .a8
        blk $A3BB
        rts
        blk $A3BC
        rep #$20
        .a16
        ldx #$14
LA3C0:  blk $A3C0
        bit $1FBB,x
        bvc LA3E7
        blk $A3C5
        cpx #$10
        beq LA3D1
LA3C9:  blk $A3C9
        lda #$DC00
        sta $1FBB,x
        bra LA3E7
LA3D1:  blk $A3D1
        lda $1FBB,x
        and #$1F00
        cmp #$1C00
        bmi LA3E7
        blk $A3DC
        lda #$0002
        ora $0A84
        sta $0A84
        bra LA3C9
LA3E7:  blk $A3E7
        dex
        dex
        bpl LA3C0
        blk $A3EB
        sep #$20
        .a8
        blk $A3ED
        rts

; ---------------------------------------------------------------- push-out of listed records (continued from $A4FD)
.macro push_walk list, base
  .local l_loop, l_low, l_set, l_next
l_loop: blk base
        lda list,x
        cmp #$10D8
        bcc l_low
        blk base + $08
        cmp #$1318
        bcs l_low
        blk base + $0D
        bra l_set
l_low:  blk base + $0F
        cmp #$0B48
        bcc l_next
        blk base + $14
        cmp #$0CC8
        bcs l_next
l_set:  blk base + $19
        tay
        lda z:$00
        sta a:$0005,y
l_next: blk base + $1F
        dex
        dex
        bpl l_loop
.endmacro
LA3EE:  blk $A3EE
        rep #$31
        .a16
        .i16
        lda $1E5D
        adc #$0180
        sta z:$00
        ldx #$003E
        push_walk $0740, $A3FB
        blk $A41E
        ldx #$003E
        push_walk $0780, $A421
        blk $A444
        ldx #$003E
        push_walk $07C0, $A447
        blk $A46A
        ldx #$003E
        push_walk $0800, $A46D
        blk $A490
        sep #$30
        .a8
        .i8
        blk $A492
        rts

; ---------------------------------------------------------------- status mask ($A493, $A49D)
        blk $A493
        phd
        pea $0000
        pld
        blk $A498
        jsr $A49D
        blk $A49B
        pld
        rtl
        blk $A49D
        stz z:$00
        stz z:$01
        ldx #$0E
LA4A3:  blk $A4A3
        asl z:$00
        bit $1FBC,x
        bvc LA4B0
        blk $A4AA
        lda #$01
        tsb z:$00
        inc z:$01
LA4B0:  blk $A4B0
        dex
        dex
        bpl LA4A3
        blk $A4B4
        lda z:$00
        cmp #$FF
        blk $A4B8
        rts

; ---------------------------------------------------------------- map word buffer fill ($A4BD)
        at $A4BD
        rep #$30
        .a16
        .i16
        lda #$0200
        ldx #$0FFE
LA4C5:  blk $A4C5
        sta f:$7FD000,x
        dex
        dex
        bpl LA4C5
        blk $A4CD
        stz a:$0000
        lda #$000C
        sta a:$0002
        lda #$2000
LA4D9:  blk $A4D9
        ldy #$000C
        ldx a:$0000
LA4DF:  blk $A4DF
        sta f:$7FD000,x
        inc a
        inx
        inx
        dey
        bne LA4DF
        blk $A4E9
        pha
        clc
        lda a:$0000
        adc #$0040
        sta a:$0000
        pla
        dec a:$0002
        bne LA4D9
        blk $A4FA
        sep #$30
        .a8
        .i8
        blk $A4FC
        rts

; ---------------------------------------------------------------- player state clear and push-out ($A4FD)
        blk $A4FD
        lda $0A66
        bne LA517
        blk $A502
        jsl $04B6D0
        blk $A506
        sep #$30
        stz $0A33
        stz $0A32
        stz $0A66
        stz $0A67
        stz $0A8F
LA517:  blk $A517
        stz $1F45
        stz $1F32
        stz $1F64
        stz $1F35
        lda #$04
        trb $0A7D
        jmp LA3EE
        .assert * <= $A800, error, "past the window"

; ---------------------------------------------------------------- closing sequence of the column update ($B868)
        at $B868
        phb
        phd
        php
        rep #$30
        .a16
        .i16
        lda #$0000
        tcd
        blk $B871
        jsr $BCD5
        blk $B874
        jsr $B90B
        blk $B877
        plp
        pld
        plb
        blk $B87A
        rts
