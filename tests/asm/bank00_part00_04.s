; The game's bank-00 code of $8000-$A7FF as the translated units read it, placed at
; its ROM addresses, so that tests can run the interpreter over the same routines:
; from a block where native code yielded to the routine's end, or the whole routine.
; Every block begins with BLK, which stops the assembly when an address is off.
.p816
.smart -
.segment "CODE"
.org $8000

.macro at addr
  .res addr - *, $00
.endmacro
.macro BLK addr
  .assert * = addr, error, "block address"
.endmacro

; ---- Reset ($8000) ------------------------------------------------------------------
.a8
.i8
BLK $8000
  sei
  clc
  xce
  stz a:$4200
  stz a:$420C
  stz a:$420B
  lda #$00
  sta f:$7EFFFF
  jsl $0080C1
BLK $8016
  jsl $00D8BF
BLK $801A
  lda #$08
  pha
  plb
  rep #$30
.a16
.i16
  lda #$0622
  tax
  ; The routine's remaining 7 bytes here are known only by their effect (none that the
  ; state shows); the test image pads them.
  .res $802B - *, $EA
BLK $802B
  lda a:$8000,x
  sta f:$7E2000,x
  dex
  dex
  bpl $802B
BLK $8036
  sep #$30
.a8
.i8
  lda #$06
  pha
  plb
  ldx #$0B
BLK $803E
  lda a:$8075,x
  sta a:$1FF3,x
  dex
  bpl $803E
BLK $8047
  rep #$10
.i16
  ldx #$8000
BLK $804C
  lda a:$0000,x
  beq $807A
BLK $8051
  lsr a
  sta z:$00
  inx
  lda a:$0000,x
  sta z:$10
  inx
  lda a:$0000,x
  sta z:$11
  inx
BLK $8061
  lda a:$0000,x
  sta ($10)
  inx
  bcc $806F
BLK $8069
  lda a:$0000,x
  sta ($10)
  inx
BLK $806F
  ldy z:$10
  iny
  sty z:$10
  dec z:$00
  bne $8061
BLK $8078
  bra $804C
BLK $807A
  rep #$30
.a16
  ldx #$1FE0
BLK $807F
  stz z:$00,x
  dex
  dex
  bpl $807F
BLK $8085
  stz a:$1FFE
  ldx #$02FF
  txs
  sep #$10
.i8
  ldx #$00
  txy
BLK $8091
  lda a:$8067,y
  sta z:$36,x
  iny
  iny
  txa
  clc
  adc #$0010
  tax
  cpx #$70
  bne $8091
BLK $80A2
  lda #$0D37
  sta a:$09D6
  ldx #$00
  lda #$81DA
  jsr $81A3
BLK $80B0
  jsr $8590
BLK $80B3
.a8
  lda #$80
  sta z:$B4
  lda #$B1
  sta z:$C3
  sta a:$4200
  jmp $80FB

; ---- Cx4 set-up ($80C1) ----------------------------------------------------------------
BLK $80C1
  stz a:$7F52
  lda #$F7
  sta a:$7F6E
  lda #$1F
  sta a:$7F6F
  lda #$F3
  sta a:$7F6A
  lda #$1F
  sta a:$7F6B
  lda #$44
  sta a:$7F50
  lda #$01
  sta a:$7F51
  lda #$00
  sta a:$7F49
  lda #$80
  sta a:$7F4A
  lda #$02
  sta a:$7F4B
  stz a:$7F4C
  .assert * = $80F4, error, "RTL of $80C1"
  rtl
BLK $80F5
  lda f:$007F5E
  bra $80F5

; ---- Scheduler loop ($80FB) ---------------------------------------------------------------
BLK $80FB
  rep #$10
.i16
  ldx #$02FF
  txs
  sep #$30
.i8
BLK $8103
  lda a:$09CE
  beq $8103
BLK $8108
  inc a:$09CB
  ldx #$00
BLK $810D
  lda z:$30,x
  cmp #$01
  beq $813C
BLK $8113
  cmp #$02
  bne $811B
BLK $8117
  dec z:$31,x
  beq $814B
BLK $811B
  txa
  clc
  adc #$10
  tax
  cpx #$60
  beq $812E
BLK $8124
  cpx #$70
  bne $810D
BLK $8128
  stz a:$09CE
  jmp $80FB
BLK $812E
  stz a:$09CE
  lda z:$30,x
  cmp #$01
  beq $813C
BLK $8137
  bcs $814B
BLK $8139
  jmp $8103
BLK $813C
  stx z:$A0
  lda #$03
  sta z:$30,x
  lda z:$37,x
  xba
  lda z:$36,x
  tcs
  .assert * = $8148, error, "task start"
  rts
  at $814B
BLK $814B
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
  .assert * = $8159, error, "RTS of the resume"
  rts

; ---- Task interface ($8162-$81D9) -------------------------------------------------------------
  at $8162
.a8
.i8
BLK $8162
  phx
  phy
  php
  rep #$20
  sep #$10
.a16
  lda #$0102
  bra $8178
BLK $816E
.a8
  phx
  phy
  php
  xba
  lda #$02
  rep #$20
.a16
  bra $8178
BLK $8178
  ldx z:$A0
  sta z:$30,x
  tsc
  sta z:$34,x
  sep #$30
.a8
  jmp $811B
  at $8187
BLK $8187
  sep #$20
  bit a:$09CE
  bmi $818F
BLK $818E
  rts
BLK $818F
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
  jmp $80FB
BLK $81A3
  php
  rep #$20
  sta z:$32,x
  lda #$0101
  sta z:$30,x
  plp
  .assert * = $81AE, error, "RTS of $81A3"
  rts
BLK $81AF
.a8
  phd
  pea $0000
  pld
  jsr $81A3
BLK $81B7
  pld
  rtl
  at $81C0
BLK $81C0
  php
  rep #$30
.a16
.i16
  ldx #$0000
BLK $81C6
  lsr a
  bcc $81CB
BLK $81C9
  stz z:$30,x
BLK $81CB
  pha
  txa
  clc
  adc #$0010
  tax
  pla
  cpx #$0070
  bcc $81C6
BLK $81D8
  plp
  rts

; ---- Sound-processor upload ($83BD-$851A) -----------------------------------------------------
  at $83BD
.a8
.i8
BLK $83BD
  lda a:$1FAE
  bne $83D4
BLK $83C2
  lda a:$00A8
  ora a:$00A9
  and #$F0
  beq $83D4
BLK $83CC
  sta a:$1FAE
  jsr $8567
BLK $83D2
  lda #$01
BLK $83D4
  rts
BLK $83D5
  sty z:$02
  rep #$30
.a16
.i16
  and #$00FF
  sta z:$00
  asl a
  adc z:$00
  tax
  lda f:$098000,x
  and #$7FFF
  tay
  lda #$8000
  sta z:$10
  sep #$20
.a8
  lda f:$098002,x
  adc #$09
  sta z:$12
  ldx z:$00
  beq $8425
BLK $83FD
  ldx #$001F
BLK $8400
  stz a:$09A2,x
  dex
  bpl $8400
BLK $8406
  stz a:$09D3
  stz a:$09D4
  lda f:$7EFFFE
BLK $8410
  cmp a:$2142
  bne $8410
BLK $8415
  lda z:$02
  cmp #$F9
  beq $8422
BLK $841B
  cmp #$FA
  beq $8422
BLK $841F
  jmp $80F5
BLK $8422
  sta a:$2140
BLK $8425
  rep #$20
.a16
  lda #$BBAA
  cmp a:$2140
  bne $8425
  sep #$20
.a8
BLK $8431
  lda #$CC
  bra $8469
BLK $8435
  lda [$10],y
  iny
  bpl $843F
BLK $843A
  ldy #$0000
  inc z:$12
BLK $843F
  xba
  lda #$00
  bra $8456
BLK $8444
  xba
  lda [$10],y
  iny
  bpl $844F
BLK $844A
  ldy #$0000
  inc z:$12
BLK $844F
  xba
BLK $8450
  cmp a:$2140
  bne $8450
BLK $8455
  inc a
BLK $8456
  rep #$20
.a16
  sta a:$2140
  sep #$20
.a8
  dex
  bne $8444
BLK $8460
  cmp a:$2140
  bne $8460
BLK $8465
  adc #$03
  beq $8465
BLK $8469
  pha
  lda [$10],y
  iny
  bpl $8474
BLK $846F
  ldy #$0000
  inc z:$12
BLK $8474
  xba
  lda [$10],y
  iny
  bpl $847F
BLK $847A
  ldy #$0000
  inc z:$12
BLK $847F
  xba
  tax
  lda [$10],y
  iny
  bpl $848B
BLK $8486
  ldy #$0000
  inc z:$12
BLK $848B
  xba
  lda [$10],y
  iny
  bpl $8496
BLK $8491
  ldy #$0000
  inc z:$12
BLK $8496
  sta a:$2143
  xba
  sta a:$2142
  cpx #$0001
  lda #$00
  rol a
  sta a:$2141
  adc #$7F
  pla
  sta a:$2140
BLK $84AC
  cmp a:$2140
  bne $84AC
BLK $84B1
  bvs $8435
BLK $84B3
  sep #$30
.i8
  lda #$01
  sta f:$7EFFFE
  rts
BLK $84BC
  php
  rep #$20
  phd
  pea $0000
  pld
  jsr $84CA
BLK $84C7
  pld
  plp
  rtl
BLK $84CA
  sep #$20
  pha
  lda #$03
  bit a:$1FB2
  beq $84D6
BLK $84D4
  pla
  rts
BLK $84D6
  pla
  tay
  sep #$10
  lda a:$8077,y
  tay
  lda a:$8087,y
  beq $84F1
BLK $84E3
  pha
  jsr $84FD
BLK $84E7
  pla
BLK $84E8
  sta f:$7EFFFD
  ldy #$FA
  jmp $83D5
BLK $84F1
  txa
  cmp f:$7EFFFD
  bne $84E8
BLK $84F8
  lda #$FB
  jmp $8579
BLK $84FD
  lda a:$8088,y
  cmp #$FF
  beq $850E
BLK $8504
  phy
  ldy #$F9
  jsr $83D5
BLK $850A
  ply
  iny
  bra $84FD
BLK $850E
  rts
BLK $850F
  phd
  pea $0000
  pld
  ldy #$F9
  jsr $83D5
BLK $8519
  pld
  rtl

; ---- Sound requests ($8555-$858F) -------------------------------------------------------------
  at $8555
BLK $8555
  sep #$30
  lda #$FF
  bra $857D
BLK $855B
  sep #$30
  lda #$FE
  bra $857D
BLK $8561
  sep #$30
  lda #$F6
  bra $857D
BLK $8567
  sep #$30
  lda #$F0
  bra $857D
BLK $856D
  phx
  phy
  php
  sep #$30
  jsr $857D
BLK $8575
  plp
  ply
  plx
  rtl
BLK $8579
  sep #$30
  ldy #$00
BLK $857D
  ldx a:$09D3
  sta a:$09A2,x
  tya
  sta a:$09A3,x
  inx
  inx
  txa
  and #$1E
  sta a:$09D3
  rts

; ---- PPU set-up ($8590, $85C5) ------------------------------------------------------------------
BLK $8590
  rep #$20
.a16
  stz z:$B5
  stz z:$B7
  stz z:$B9
  stz z:$BB
  stz z:$BD
  stz z:$BF
  sep #$30
.a8
  lda #$09
  sta a:$00CF
  lda #$51
  sta a:$2107
  lda #$59
  sta a:$2108
  lda #$0A
  sta a:$2109
  sta a:$00CE
  lda #$11
  sta a:$210B
  lda #$00
  sta a:$210C
  sta a:$00C7
  .assert * = $85C4, error, "RTS of $8590"
  rts
BLK $85C5
  lda #$09
  sta a:$2105
  stz a:$2106
  rep #$20
.a16
  stz z:$B5
  stz z:$B7
  stz z:$B9
  stz z:$BB
  stz z:$BD
  stz z:$BF
  sep #$20
.a8
  stz a:$2123
  stz a:$00C5
  stz a:$2124
  stz a:$00C6
  stz z:$C2
  stz a:$212E
  stz a:$1FA9
  stz a:$212F
  stz a:$1FAA
  stz a:$00C9
  stz a:$00CA
  lda #$E0
  sta a:$2132
  sta a:$00CB
  sta a:$00CC
  sta a:$00CD
  lda #$17
  sta a:$212C
  sta a:$00C1
  stz a:$212D
  stz a:$00C2
  lda #$0A
  sta a:$00CE
  .assert * = $861E, error, "RTS of $85C5"
  rts

; ---- Task starters, tile-map queue writer ($8669-$86F4) ------------------------------------------
  at $8669
BLK $8669
  rep #$30
.a16
.i16
  lda #$8675
  ldx #$0040
  sep #$30
.a8
.i8
  jmp $81A3
  at $867B
BLK $867B
  rep #$30
.a16
.i16
  lda #$8687
  ldx #$0040
  sep #$30
.a8
.i8
  jmp $81A3
  at $868D
BLK $868D
  jsr $8691
BLK $8690
  rtl
BLK $8691
  sep #$30
  sta z:$02
  and #$7F
  asl a
  tay
  lda a:$8D9A,y
  sta z:$10
  lda a:$8D9B,y
  sta z:$11
  ldx z:$A5
  ldy #$00
BLK $86A7
  lda ($10),y
  beq $86F2
BLK $86AB
  sta z:$00
  asl a
  sta a:$0603,x
  iny
  lda ($10),y
  sta z:$01
  iny
  lda #$80
  sta a:$0600,x
  inx
  lda ($10),y
  sta a:$0600,x
  iny
  inx
  lda ($10),y
  sta a:$0600,x
  iny
  inx
  inx
  lda z:$02
  bmi $86E3
BLK $86D0
  lda ($10),y
  sta a:$0600,x
  iny
  inx
  lda z:$01
  sta a:$0600,x
  inx
  dec z:$00
  bne $86D0
BLK $86E1
  bra $86A7
BLK $86E3
  stz a:$0600,x
  inx
  iny
  stz a:$0600,x
  inx
  dec z:$00
  bne $86E3
BLK $86F0
  bra $86A7
BLK $86F2
  stx z:$A5
  rts

; ---- Sprite table clear and task yield ($86F5-$871F) ----------------------------------------------
BLK $86F5
  jsr $8703
BLK $86F8
  lda #$07
  tsb z:$A3
  jmp $8162
  at $8703
BLK $8703
  ldx #$00
  lda #$E0
BLK $8707
  sta a:$6001,x
  sta a:$6101,x
  dex
  dex
  dex
  dex
  bne $8707
BLK $8713
  ldx #$1F
BLK $8715
  stz a:$6200,x
  dex
  bpl $8715
BLK $871B
  stz z:$E4
  stz z:$E6
  rts

; ---- Transfer list ($872F-$87CC) --------------------------------------------------------------------
  at $872F
BLK $872F
  rep #$20
.a16
  phd
  lda #$0000
  tcd
  jsr $873B
BLK $8739
  pld
  rtl
BLK $873B
  rep #$20
  lda a:$97AD,y
  sta z:$10
  ldy #$00
  ldx z:$A4
BLK $8746
  rep #$21
BLK $8748
  lda ($10),y
  bit #$0001
  bne $8799
BLK $874F
  jsr $879E
BLK $8752
  lda z:$00
  sta a:$0503,x
  lda z:$14
  sta a:$0501,x
  lda z:$18
  sta a:$0505,x
  sep #$20
.a8
  lda z:$1A
  sta a:$0507,x
  lda #$80
  sta a:$0500,x
  bcc $8793
BLK $876F
  txa
  clc
  adc #$08
  tax
  rep #$21
.a16
  lda z:$02
  sta a:$0503,x
  lda z:$1C
  sta a:$0501,x
  lda #$8000
  sta a:$0505,x
  sep #$20
.a8
  lda z:$1A
  inc a
  sta a:$0507,x
  lda #$80
  sta a:$0500,x
BLK $8793
  txa
  adc #$08
  tax
  bcc $8746
BLK $8799
  sep #$30
BLK $879B
  stx z:$A4
  rts
BLK $879E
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
  bcc $87CB
BLK $87B9
  beq $87CB
BLK $87BB
  sta z:$02
  eor #$FFFF
  adc z:$00
  sta z:$00
  lsr a
  adc z:$14
  sta z:$1C
  sec
  rts
BLK $87CB
  clc
  rts

; ---- Colour tiles ($87D7-$8823) ---------------------------------------------------------------------
  at $87D7
.a8
BLK $87D7
  jsl $04DA74
BLK $87DB
  stz a:$420C
  jsl $04DA51
BLK $87E2
  lda #$80
  sta a:$2115
  stz a:$2116
  lda a:$817C,x
  sta a:$2117
  lda #$00
BLK $87F2
  pha
  sta z:$02
  ldy #$02
BLK $87F7
  lda #$00
  lsr z:$02
  bcc $87FE
BLK $87FD
  dec a
BLK $87FE
  xba
  lda #$00
  lsr z:$02
  bcc $8806
BLK $8805
  dec a
BLK $8806
  xba
  ldx #$07
  rep #$20
.a16
BLK $880B
  sta a:$2118
  dex
  bpl $880B
BLK $8811
  sep #$20
.a8
  dey
  bne $87F7
BLK $8816
  pla
  inc a
  cmp #$10
  bcc $87F2
BLK $881C
  stz a:$00B4
  jsl $04DA6B
BLK $8823
  rts

; ---- Screen reset sequence ($8824-$890D) --------------------------------------------------
.a8
.i8
BLK $8824
  stz a:$08D1
  stz a:$08D8
  stz a:$08DF
  stz a:$08E6
  stz a:$08ED
  stz a:$08F4
  stz a:$08FB
  stz a:$420C
  .assert * = $883C, error, "RTS of $8824"
  rts
  at $8841
BLK $8841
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
BLK $8851
  stz a:$0000,x
  inx
  inx
  dey
  bne $8851
BLK $8859
  plp
  plb
  .assert * = $885B, error, "RTS of $8841"
  rts
  at $88E9
.a8
.i8
BLK $88E9
  lda #$02
  sta z:$39
  lda #$3C
  sta z:$D6
  stz a:$09D1
  stz z:$C4
  stz z:$C4
  ldx #$00
  .assert * = $88FA, error, "JSR site"
  jsr $87D7
BLK $88FD
  ldx #$01
  jsr $87D7
BLK $8902
  jsr $85C5
BLK $8905
  jsr $8841
BLK $8908
  jsr $8824
BLK $890B
  jmp $86F5

; ---- Layer hop records ($8A40-$8BE0) --------------------------------------------------------
  at $8A40
BLK $8A40
  phd
  lda #$0A
  xba
  lda #$18
  tcd
BLK $8A47
  lda z:$00
  beq $8A68
BLK $8A4B
  jsr $8A79
BLK $8A4E
  lda z:$01
  asl a
  asl a
  asl a
  tax
  lda z:$03
  sta a:$09D9,x
  lda z:$04
  sta a:$09DA,x
  lda z:$06
  sta a:$09DD,x
  lda z:$07
  sta a:$09DE,x
BLK $8A68
  rep #$20
.a16
  tdc
  clc
  adc #$0020
  tcd
  cmp #$0A58
  sep #$20
.a8
  bne $8A47
BLK $8A77
  pld
  rts
BLK $8A79
  lda z:$01
  asl a
  tax
  jmp ($8A80,x)
  .word $8A84, $8A84
BLK $8A84
  lda z:$08
  asl a
  tax
  jmp ($8A8B,x)
  .word $8A9B, $8ACA, $8AD1, $8AF7, $8B56, $8ACA, $8AD1, $8B73
BLK $8A9B
  jsr $8BA5
BLK $8A9E
  lda #$04
  sta z:$13
  ldx z:$01
  lda a:$87F4,x
  sta z:$0F
  lda a:$87F6,x
  sta z:$10
  lda z:$01
  bne $8ABA
BLK $8AB2
  lda #$02
  ldy #$20
  jsl $04D9A7
BLK $8ABA
  lda z:$10
  sta a:$08C0
  lda #$1F
  ldy #$20
  jsl $04D9CE
BLK $8AC7
  inc z:$08
  rts
BLK $8ACA
  dec z:$0F
  bne $8AD0
BLK $8ACE
  inc z:$08
BLK $8AD0
  rts
BLK $8AD1
  lda #$1F
  sta z:$11
  jsr $8BA5
BLK $8AD8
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
BLK $8AF7
  lda z:$10
  sta a:$08C0
  lda z:$11
  ldy #$20
  jsl $04D9CE
BLK $8B04
  dec z:$11
  dec z:$11
  lda z:$11
  bpl $8B0E
BLK $8B0C
  stz z:$11
BLK $8B0E
  lda z:$0B
  bpl $8B4C
BLK $8B12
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
BLK $8B4C
  dec z:$13
  beq $8B53
BLK $8B50
  inc z:$08
  rts
BLK $8B53
  stz z:$00
  rts
BLK $8B56
  lda z:$10
  sta a:$08C0
  lda z:$11
  ldy #$20
  jsl $04D9CE
BLK $8B63
  clc
  lda z:$11
  adc #$03
  sta z:$11
  cmp #$20
  bcc $8B72
BLK $8B6E
  lda #$02
  sta z:$08
BLK $8B72
  rts
BLK $8B73
  lda #$03
  sta z:$08
  rts
  at $8BA5
BLK $8BA5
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
BLK $8BB8
  rep #$20
.a16
  lda a:$09D9
  sta a:$00B5
  lda a:$09DD
  sta a:$00B7
  lda a:$09E1
  sta a:$00B9
  lda a:$09E5
  sta a:$00BB
  lda a:$09E9
  sta a:$00BD
  lda a:$09ED
  sta a:$00BF
  sep #$20
.a8
  .assert * = $8BE0, error, "RTS of $8BB8"
  rts

; ---- Tile-map upload and work-RAM clears ($90B6-$9114) ------------------------------------
  at $90B6
.a8
.i16
BLK $90B6
  sta z:$00
  lda #$80
  sta a:$2115
  sty a:$2116
  ldy #$0400
  ldx #$0000
BLK $90C6
  lda f:$7F0000,x
  sta a:$2118
  lda f:$7F0001,x
  and #$E3
  ora z:$00
  sta a:$2119
  inx
  inx
  dey
  bne $90C6
BLK $90DD
  rts
.i8
BLK $90DE
  rep #$30
.a16
.i16
  ldx #$010E
BLK $90E3
  stz a:$09D8,x
  dex
  dex
  bpl $90E3
BLK $90EA
  sep #$30
.a8
.i8
  rts
BLK $90ED
  rep #$30
.a16
.i16
  pea $067E
  plb
  ldx #$7DFE
BLK $90F6
  stz a:$2800,x
  dex
  dex
  bpl $90F6
BLK $90FD
  plb
  sep #$30
.a8
.i8
  rts
BLK $9101
  rep #$30
.a16
.i16
  pea $067E
  plb
  ldx #$03FE
BLK $910A
  stz a:$E800,x
  dex
  dex
  bpl $910A
BLK $9111
  plb
  sep #$30
.a8
.i8
  rts

; ---- Sequence steps ($9170-$953C) ------------------------------------------------------------
  at $9170
BLK $9170
  lda #$30
  sta z:$D8
  rep #$10
.i16
  ldy #$011C
  jsl $01805B
BLK $917D
  sep #$10
.i8
  lda #$02
  sta z:$3B
  jmp $8669
BLK $9186
  dec z:$D8
  bne $919C
BLK $918A
  lda #$04
  sta z:$D8
  lda #$80
  sta z:$D9
  lda #$3E
  jsl $00E97B
BLK $9198
  lda #$04
  sta z:$3B
BLK $919C
  rts
  at $91D2
BLK $91D2
  dec z:$D9
  bne $91DA
BLK $91D6
  inc z:$3A
  inc z:$3A
BLK $91DA
  rts
  at $9254
BLK $9254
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
BLK $926B
  dec z:$D8
  bne $928B
BLK $926F
  lda #$04
  sta z:$D8
  lda #$80
  sta z:$D9
  lda #$19
  jsl $00E97B
BLK $927D
  inc a:$1F2B
  inc a:$1F55
  jsl $07FC50
BLK $9287
  inc z:$3B
  inc z:$3B
BLK $928B
  rts
  at $92C1
BLK $92C1
  lda a:$1F50
  beq $92DB
BLK $92C6
  stz z:$B6
  lda a:$09CB
  and #$01
  bne $92DB
BLK $92CF
  dec z:$CB
  dec z:$CC
  dec z:$CD
  bne $92DB
BLK $92D7
  inc z:$3B
  inc z:$3B
BLK $92DB
  rts
BLK $92DC
  lda a:$0060
  bne $92E5
BLK $92E1
  inc z:$3B
  inc z:$3B
BLK $92E5
  rts
BLK $92E6
  lda z:$D9
  cmp #$20
  bne $92EF
BLK $92EC
  jsr $867B
BLK $92EF
  dec z:$D9
  bne $9302
BLK $92F3
  lda #$60
  sta z:$D9
  lda #$80
  sta a:$1F36
  inc z:$3A
  inc z:$3A
  stz z:$3B
BLK $9302
  rts
  at $935B
BLK $935B
  rep #$20
.a16
  lda a:$00B9
  sec
  sbc #$0008
  sta a:$00B9
  sep #$20
.a8
  ldx z:$3B
  jmp ($936E,x)
  .word $9374, $9383, $9391
BLK $9374
  dec z:$D8
  bne $9382
BLK $9378
  lda #$22
  jsl $00E97B
BLK $937E
  lda #$02
  sta z:$3B
BLK $9382
  rts
BLK $9383
  lda a:$0060
  bne $9390
BLK $9388
  lda #$C0
  sta z:$D9
  lda #$04
  sta z:$3B
BLK $9390
  rts
BLK $9391
  lda z:$D9
  cmp #$20
  bne $939A
BLK $9397
  jsr $867B
BLK $939A
  dec z:$D9
  bne $93A8
BLK $939E
  lda #$20
  sta z:$D9
  inc z:$3A
  inc z:$3A
  stz z:$3B
BLK $93A8
  rts
  at $9415
BLK $9415
  lda #$23
  jsl $00E97B
BLK $941B
  lda #$04
  sta a:$00C1
  inc z:$3B
  inc z:$3B
  jmp $8669

; ---- Window opening effect and window set-up ($947B-$95EC) ---------------------------------------
  at $947B
BLK $947B
  rep #$20
.a16
  jsr $95DC
BLK $9480
  lda z:$DE
  cmp #$0018
  beq $9491
BLK $9487
  dec z:$DE
  dec z:$DE
  inc z:$E0
  inc z:$E0
  bra $94A3
BLK $9491
  sep #$20
.a8
  inc z:$3B
  inc z:$3B
  lda #$03
  sta a:$00CA
  stz z:$D9
  stz z:$D8
  inc a:$1F55
BLK $94A3
  sep #$20
BLK $94A5
  rts
  at $9532
BLK $9532
  dec z:$D9
  bne $953C
BLK $9536
  inc z:$3A
  inc z:$3A
  stz z:$3B
BLK $953C
  rts
  at $9571
BLK $9571
  lda #$0A
  sta a:$2109
  lda #$17
  sta a:$00C1
  sta a:$00C2
  sta a:$212E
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
  .assert * = $95B6, error, "MVN of $9571"
  mvn #$06,#$00
  plb
  sep #$30
.a8
.i8
  .assert * = $95BC, error, "RTS of $9571"
  rts
BLK $95BD
  rep #$30
.a16
.i16
  phb
  ldx #$883B
  ldy #$08D8
  lda #$0006
  .assert * = $95C9, error, "first MVN of $95BD"
  mvn #$06,#$00
  ldx #$8842
  ldy #$0952
  lda #$0013
  .assert * = $95D5, error, "second MVN of $95BD"
  mvn #$06,#$00
  plb
  sep #$30
.a8
.i8
  .assert * = $95DB, error, "RTS of $95BD"
  rts
BLK $95DC
.a16
  php
  rep #$20
  phd
  pea $00DA
  pld
  sep #$10
  jsl $03B97C
BLK $95EA
  pld
  plp
  rts

; ---- Colour flash and scrolling layer ($95ED-$964B, $B868-$B87A) ---------------------------------
.a8
BLK $95ED
  lda z:$CB
  beq $95FC
BLK $95F1
  dec z:$CB
  lda z:$CC
  beq $95FB
BLK $95F7
  dec z:$CC
  dec z:$CD
BLK $95FB
  rts
BLK $95FC
  lda z:$D8
  bne $960A
BLK $9600
  jsl $04BE35
BLK $9604
  and #$1F
  sta z:$D8
  bra $95FB
BLK $960A
  dec z:$D8
  bne $95FB
BLK $960E
  lda #$0A
  sta z:$CB
  lda #$02
  sta z:$CC
  sta z:$CD
  .assert * = $9618, error, "RTS of $95ED"
  rts
BLK $9619
  jsr $9637
BLK $961C
  dec z:$D8
  bne $9636
BLK $9620
  lda #$04
  sta z:$D8
  rep #$20
.a16
  inc a:$00B9
  lda a:$00B9
  cmp #$0200
  bne $9634
BLK $9631
  stz a:$00B9
BLK $9634
  sep #$20
.a8
BLK $9636
  rts
BLK $9637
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

; ---- Colour buffer save and restore ($982F-$988E) ----------------------------------------------
  at $982F
.a8
.i8
BLK $982F
  rep #$30
.a16
.i16
  phb
  ldy #$A600
  ldx #$0300
  lda #$00FF
  .assert * = $983B, error, "MVN"
  mvn #$00,#$7F
  ldy #$A700
  ldx #$0480
  lda #$007F
  .assert * = $9847, error, "MVN"
  mvn #$00,#$7F
  plb
  sep #$30
.a8
.i8
  .assert * = $984D, error, "RTS"
  rts
BLK $984E
  rep #$30
.a16
.i16
  phb
  ldx #$A600
  ldy #$0300
  lda #$00FF
  .assert * = $985A, error, "MVN"
  mvn #$7F,#$00
  ldx #$A700
  ldy #$0480
  lda #$007F
  .assert * = $9866, error, "MVN"
  mvn #$7F,#$00
  bra $9886
BLK $986B
  rep #$30
  phb
  ldx #$A400
  ldy #$0300
  lda #$00FF
  .assert * = $9877, error, "MVN"
  mvn #$7F,#$00
  ldx #$A500
  ldy #$0480
  lda #$007F
  .assert * = $9883, error, "MVN"
  mvn #$7F,#$00
BLK $9886
  plb
  sep #$30
.a8
.i8
  lda #$01
  sta a:$00A1
  .assert * = $988E, error, "RTS"
  rts

; ---- Colour buffer range add and subtract ($9893-$9947) ---------------------------------------
  at $9893
.i16
BLK $9893
  sty a:$0008
  phd
  rep #$20
.a16
  lda #$0000
  tcd
BLK $989D
  lda a:$0300,x
  sta a:$0002
  stz a:$0300,x
  lda #$001F
  jsr $98C8
BLK $98AC
  lda #$03E0
  jsr $98C8
BLK $98B2
  lda #$7C00
  jsr $98C8
BLK $98B8
  inx
  inx
  cpx a:$0008
  bne $989D
BLK $98BF
  sep #$20
.a8
  pld
  lda #$01
  sta a:$00A1
  rts
BLK $98C8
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
  bcc $98E6
BLK $98E3
  lda a:$0006
BLK $98E6
  ora a:$0300,x
  sta a:$0300,x
  rts
  at $98F1
.a8
BLK $98F1
  sty a:$0008
  phd
  rep #$20
.a16
  lda #$0000
  tcd
BLK $98FB
  lda a:$0300,x
  sta a:$0002
  stz a:$0300,x
  lda #$001F
  jsr $9926
BLK $990A
  lda #$03E0
  jsr $9926
BLK $9910
  lda #$7C00
  jsr $9926
BLK $9916
  inx
  inx
  cpx a:$0008
  bne $98FB
BLK $991D
  sep #$20
.a8
  pld
  lda #$01
  sta a:$00A1
  rts
BLK $9926
.a16
  sta a:$0006
  lda a:$0000
  and a:$0006
  sta a:$0004
  lda a:$0002
  and a:$0006
  sec
  sbc a:$0004
  bpl $9941
BLK $993E
  lda #$0000
BLK $9941
  ora a:$0300,x
  sta a:$0300,x
  rts

; ---- Screen set-up step ($9995-$99F8) ----------------------------------------------------------
  at $9995
.a8
.i8
BLK $9995
  stz a:$1FAE
  stz a:$1FAF
  stz a:$1FB0
  stz a:$1FB1
  stz a:$1FB2
  stz a:$1FB3
  stz a:$1FD6
  stz a:$1FD7
  stz a:$1FDA
  lda #$02
  sta a:$1FB4
  lda #$10
  sta a:$1FD2
  stz a:$1FD1
  stz a:$1FD3
  stz a:$1FB6
  stz a:$1FD4
  stz a:$1FD7
  rep #$20
.a16
  stz a:$1FB7
  stz a:$1FB9
  sep #$20
.a8
  .assert * = $99D3, error, "JSR site"
  jsr $A3AE
BLK $99D6
  lda #$40
  sta a:$1FD0
  lda #$02
  sta z:$D0
  stz z:$D1
  stz z:$D2
  ldx #$00
  .assert * = $99E5, error, "JSR site"
  jsr $87D7
BLK $99E8
  ldx #$01
  jsr $87D7
BLK $99ED
  jsr $85C5
BLK $99F0
  jsr $8841
BLK $99F3
  jsr $8824
BLK $99F6
  jmp $86F5

; ---- Mode and phase steps ($9A4B-$9A71, $9DA2-$9DB2) -------------------------------------------
  at $9A4B
BLK $9A4B
  stz a:$1FD5
  ldx a:$1FAE
  bne $9A5D
BLK $9A53
  lda #$01
  sta a:$1FD5
  lda #$04
  sta z:$D2
  .assert * = $9A5C, error, "RTS"
  rts
BLK $9A5D
  lda a:$891D,x
  beq $9A53
BLK $9A62
  jsr $A49D
BLK $9A65
  ldx a:$1FAE
  and a:$892C,x
  bne $9A53
BLK $9A6D
  lda #$02
  sta z:$D2
  .assert * = $9A71, error, "RTS"
  rts
  at $9DA2
BLK $9DA2
  stz a:$1FB6
  lda #$02
  sta z:$D3
  ldy #$02
  .assert * = $9DAB, error, "JSR site"
  jsr $8561
BLK $9DAE
  lda #$3C
  sta z:$D6
  .assert * = $9DB2, error, "RTS"
  rts

; ---- Camera descent steps ($9E6C, $A0E6) --------------------------------------------------------
.macro DESCENT base
BLK base
  rep #$21
.a16
  lda a:$1E60
  adc #$0020
  sta a:$1E60
  cmp z:$D6
  beq base + $11
BLK base + $0F
  bpl base + $16
BLK base + $11
  sep #$20
.a8
  jmp $DE3A
BLK base + $16
.a16
  lda z:$D6
  sta a:$1E60
  sta a:$1E7C
  sep #$20
.a8
  phd
  pea $09D8
  pld
  .assert * = base + $25, error, "JSL site"
  jsl $00E5CC
BLK base + $29
  pld
  rep #$20
.a16
  stz a:$1E80
  lda #$00E0
  sta a:$1E82
  stz a:$1E84
  sta a:$1E86
  sep #$20
.a8
  inc z:$D3
  inc z:$D3
  jmp $8669
.endmacro
  at $9E6C
  DESCENT $9E6C

; ---- Phase step with copies, empty step ($A0B4-$A0CD, $A17B) ------------------------------------
  at $A0B4
BLK $A0B4
  lda #$02
  sta z:$D3
  lda a:$1FAE
  sta a:$00E0
  lda a:$1FB5
  sta a:$00E1
  ldy #$02
  .assert * = $A0C6, error, "JSR site"
  jsr $8561
BLK $A0C9
  lda #$3C
  sta z:$D6
  .assert * = $A0CD, error, "RTS"
  rts
  at $A0E6
  DESCENT $A0E6
  at $A17B
BLK $A17B
  rts

; ---- Save and restore of the visible record lists ($A370-$A3AD) ----------------------------------
  at $A370
BLK $A370
  phb
  rep #$30
.a16
.i16
  lda #$000B
  ldx #$00E2
  ldy #$B400
  .assert * = $A37C, error, "MVN"
  mvn #$00,#$7F
  ldx #$0700
  ldy #$B40C
  lda #$017F
  .assert * = $A388, error, "MVN"
  mvn #$00,#$7F
  sep #$30
.a8
.i8
  plb
  .assert * = $A38E, error, "RTS"
  rts
BLK $A38F
  phb
  rep #$30
.a16
.i16
  lda #$000B
  ldx #$B400
  ldy #$00E2
  .assert * = $A39B, error, "MVN"
  mvn #$7F,#$00
  ldx #$B40C
  ldy #$0700
  lda #$017F
  .assert * = $A3A7, error, "MVN"
  mvn #$7F,#$00
  sep #$30
.a8
.i8
  plb
  .assert * = $A3AD, error, "RTS"
  rts

; ---- Status word table ($A3AE-$A3ED, $A493-$A4B8) ------------------------------------------------
BLK $A3AE
  rep #$20
.a16
  ldx #$14
BLK $A3B2
  stz a:$1FBB,x
  dex
  dex
  bpl $A3B2
BLK $A3B9
  sep #$20
.a8
  rts
BLK $A3BC
  rep #$20
.a16
  ldx #$14
BLK $A3C0
  bit a:$1FBB,x
  bvc $A3E7
BLK $A3C5
  cpx #$10
  beq $A3D1
BLK $A3C9
  lda #$DC00
  sta a:$1FBB,x
  bra $A3E7
BLK $A3D1
  lda a:$1FBB,x
  and #$1F00
  cmp #$1C00
  bmi $A3E7
BLK $A3DC
  lda #$0002
  ora a:$0A84
  sta a:$0A84
  bra $A3C9
BLK $A3E7
  dex
  dex
  bpl $A3C0
BLK $A3EB
  sep #$20
.a8
  .assert * = $A3ED, error, "RTS"
  rts

; ---- The push-out walks of $A4FD ($A3EE-$A492) ---------------------------------------------------
.macro WALK list, base
BLK base
  lda a:list,x
  cmp #$10D8
  bcc base + $0F
BLK base + $08
  cmp #$1318
  bcs base + $0F
BLK base + $0D
  bra base + $19
BLK base + $0F
  cmp #$0B48
  bcc base + $1F
BLK base + $14
  cmp #$0CC8
  bcs base + $1F
BLK base + $19
  tay
  lda z:$00
  sta a:$0005,y
BLK base + $1F
  dex
  dex
  bpl base
.endmacro
BLK $A3EE
  rep #$31
.a16
.i16
  lda a:$1E5D
  adc #$0180
  sta z:$00
  ldx #$003E
  WALK $0740, $A3FB
BLK $A41E
  ldx #$003E
  WALK $0780, $A421
BLK $A444
  ldx #$003E
  WALK $07C0, $A447
BLK $A46A
  ldx #$003E
  WALK $0800, $A46D
BLK $A490
  sep #$30
.a8
.i8
  .assert * = $A492, error, "RTS"
  rts
BLK $A493
  phd
  pea $0000
  pld
  .assert * = $A498, error, "JSR site"
  jsr $A49D
BLK $A49B
  pld
  rtl
BLK $A49D
  stz z:$00
  stz z:$01
  ldx #$0E
BLK $A4A3
  asl z:$00
  bit a:$1FBC,x
  bvc $A4B0
BLK $A4AA
  lda #$01
  tsb z:$00
  inc z:$01
BLK $A4B0
  dex
  dex
  bpl $A4A3
BLK $A4B4
  lda z:$00
  cmp #$FF
  .assert * = $A4B8, error, "RTS"
  rts

; ---- Map word buffer fill ($A4BD-$A4FC) ----------------------------------------------------------
  at $A4BD
BLK $A4BD
  rep #$30
.a16
.i16
  lda #$0200
  ldx #$0FFE
BLK $A4C5
  sta f:$7FD000,x
  dex
  dex
  bpl $A4C5
BLK $A4CD
  stz a:$0000
  lda #$000C
  sta a:$0002
  lda #$2000
BLK $A4D9
  ldy #$000C
  ldx a:$0000
BLK $A4DF
  sta f:$7FD000,x
  inc a
  inx
  inx
  dey
  bne $A4DF
BLK $A4E9
  pha
  clc
  lda a:$0000
  adc #$0040
  sta a:$0000
  pla
  dec a:$0002
  bne $A4D9
BLK $A4FA
  sep #$30
.a8
.i8
  .assert * = $A4FC, error, "RTS"
  rts

; ---- Player state clear ($A4FD-$A52A) -----------------------------------------------------------
BLK $A4FD
  lda a:$0A66
  bne $A517
BLK $A502
  jsl $04B6D0
BLK $A506
  sep #$30
  stz a:$0A33
  stz a:$0A32
  stz a:$0A66
  stz a:$0A67
  stz a:$0A8F
BLK $A517
  stz a:$1F45
  stz a:$1F32
  stz a:$1F64
  stz a:$1F35
  lda #$04
  trb a:$0A7D
  jmp $A3EE

; ---- The closing sequence of $9637 ($B868-$B87A), which has no dispatch row -----------------------
  at $B868
BLK $B868
  phb
  phd
  php
  rep #$30
.a16
.i16
  lda #$0000
  tcd
  jsr $BCD5
BLK $B874
  jsr $B90B
BLK $B877
  plp
  pld
  plb
  .assert * = $B87A, error, "RTS of the closing sequence"
  rts
