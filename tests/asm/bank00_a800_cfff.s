; The game's bank-00 routines of $A800-$D0A4 as the game's documentation lists
; them, placed at their ROM addresses: the interpreter runs them for the tests,
; from the start or from a block where native code yielded, and its end state is
; compared with the native run. Every block starts with BLK, which stops the
; assembly when an instruction length puts a block off its address; gaps between
; routines (and the bytes no listed routine runs) are left as $DB (STP).
.p816
.smart -
.segment "CODE"
.org $8000

.macro at addr
  .res addr - *, $DB
.endmacro
.macro BLK addr
  .assert * = addr, error, "block address"
.endmacro

at $AC70
; ---- Steps of the $00D4 sequence ------------------------------------------------------
.a8
.i8
BLK $AC70                       ; step timer
  dec $DE
  bne $AC78
BLK $AC74
  inc $D4
  inc $D4
BLK $AC78
  rts

BLK $AC79                       ; fixed colour up
  lda a:$09CB
  and #$03
  bne $AC9E
BLK $AC80
  inc a:$00CB
  inc a:$00CC
  inc a:$00CD
  lda a:$00CB
  and #$1F
  cmp #$1F
  bne $AC9E
BLK $AC92
  inc $D4
  inc $D4
  rep #$20
.a16
  lda #$FEC8
  sta a:$00B5
.a8
BLK $AC9E
  rts

BLK $AC9F                       ; fixed colour green/blue down
  lda a:$09CB
  and #$03
  bne $ACB7
BLK $ACA6
  dec a:$00CC
  dec a:$00CD
  lda a:$00CC
  and #$1F
  bne $ACB7
BLK $ACB3
  inc $D4
  inc $D4
BLK $ACB7
  rts

BLK $ACB8                       ; fixed colour red down, then a wait
  lda a:$09CB
  and #$07
  bne $ACD1
BLK $ACBF
  dec a:$00CB
  lda a:$00CB
  and #$1F
  bne $ACD1
BLK $ACC9
  inc $D4
  inc $D4
  lda #$78
  sta $DE
BLK $ACD1
  rts

at $AD57                        ; timer, then the task $52
BLK $AD57
  dec $DE
  bne $AD72
BLK $AD5B
  lda #$40
  sta a:$1F5E
  lda #$52
  .assert * = $AD62, error, "call site"
  jsl $00E97B
BLK $AD66
  lda #$01
  sta a:$1F48
  sta a:$1F4B
  inc $D4
  inc $D4
BLK $AD72
  rts

BLK $AD73                       ; wait for slot $60, next phase
  lda a:$0060
  bne $AD8C
BLK $AD78
  inc $D3
  inc $D3
  stz $D4
  lda #$04
  trb a:$00C1
  lda #$B4
  sta $DE
  ldy #$02
  .assert * = $AD89, error, "call site"
  jsr $8561
BLK $AD8C
  rts

; ---- Bounds-block steps ---------------------------------------------------------------
at $AEF4
BLK $AEF4
  rep #$20
.a16
  lda a:$09E0
  sec
  sbc #$0008
  sta a:$0CD0
  lda $D6
  sec
  sbc #$0008
  sta $D6
  bpl $AF1D
BLK $AF0A
  sep #$20
.a8
  inc $D4
  inc $D4
  lda #$40
  sta a:$1F5E
  stz $DE
  lda #$92
  .assert * = $AF19, error, "call site"
  jsl $00E97B
BLK $AF1D                       ; row table from the bounds block (D = $00D6)
  phd
  pea $00D6
  pld
  jsl $03B97C
BLK $AF26
  pld
  sep #$20
  .assert * = $AF29, error, "RTL"
  rtl

at $AF4A                        ; descriptor records, row table, shadows
BLK $AF4A
  rep #$30
.a16
.i16
  phb
  ldx #$8972
  ldy #$08D1
  lda #$000D
  .assert * = $AF56, error, "MVN"
  mvn #$06,#$00
BLK $AF59
  ldx #$8980
  ldy #$0952
  lda #$000A
  .assert * = $AF62, error, "MVN"
  mvn #$06,#$00
  plb
  sep #$30
.a8
.i8
  lda #$02
  sta a:$00C9
  stz a:$00C5
  stz a:$00C6
  lda #$03
  sta a:$00C8
  lda #$03
  sta a:$00CA
  inc $D4
  inc $D4
  lda #$78
  sta $E0
  stz $E1
  lda #$13
  sta a:$1F18
  lda #$69
  sta $DF
  .assert * = $AF90, error, "RTS"
  rts

BLK $AF91                       ; countdown, maybe the task of $B1DC
  dec $E0
  bne $AFA8
BLK $AF95
  lda a:$1F18
  cmp #$22
  bpl $AFA0
BLK $AF9C
  jsl $00B1DC
BLK $AFA0
  inc $D4
  inc $D4
  lda #$3C
  sta $E0
BLK $AFA8
  rts

BLK $AFA9                       ; colour save, task pass counter | $80
  lda a:$0040
  bne $AFCF
BLK $AFAE
  dec $E0
  bne $AFCF
BLK $AFB2
  inc $D4
  inc $D4
  .assert * = $AFB6, error, "call site"
  jsr $B1A9
BLK $AFB9
  lda #$40
  sta a:$1F5E
  lda $DF
  ora #$80
  .assert * = $AFC2, error, "call site"
  jsl $00E97B
BLK $AFC6
  inc a:$1F18
  inc $DF
  lda #$F0
  sta $E0
BLK $AFCF
  rts

BLK $AFD0                       ; spawn step
  lda a:$0060
  bne $AFE2
BLK $AFD5
  inc $D4
  inc $D4
  lda $E1
  .assert * = $AFDB, error, "call site"
  jsr $B12E
BLK $AFDE
  inc $E1
  inc $E1
BLK $AFE2
  rts

BLK $AFE3                       ; fade step, then the next step
  rep #$10
.i16
  ldx #$0180
  lda #$10
  sta a:$0008
  stz a:$0009
  .assert * = $AFF0, error, "call site"
  jsl $02E016
BLK $AFF4
  bcs $AFFA
BLK $AFF6
  inc $D4
  inc $D4
BLK $AFFA
  rts

at $B00F                        ; fade step, then step 6 or $12
BLK $B00F
  rep #$10
  ldx #$0180
  lda #$10
  sta a:$0008
  stz a:$0009
  .assert * = $B01C, error, "call site"
  jsl $02E016
BLK $B020
  bcs $B03E
BLK $B022
  stz $DE
  lda #$78
  sta $E0
  lda $DF
  cmp #$7A
  bcc $B03A
BLK $B02E
  stz a:$08D1
  stz a:$00C9
  lda #$12
  sta $D4
  bra $B03E
BLK $B03A
  lda #$06
  sta $D4
BLK $B03E
  rts
.i8

BLK $B03F                       ; countdown, then BG3 set-up and the bounds close
  dec $E0
  bne $B04F
BLK $B043
  inc $D4
  inc $D4
  stz a:$08D8
  .assert * = $B04A, error, "call site"
  jsr $9571
BLK $B04D
  bra $B050
BLK $B04F
  rts

BLK $B050                       ; close $DA/$DC by 4
  rep #$20
.a16
  lda $DA
  clc
  adc #$0004
  sta $DA
  lda $DC
  sec
  sbc #$0004
  sta $DC
  cmp $DA
  bmi $B069
BLK $B066
  jmp $AF1D
BLK $B069
  sep #$20
.a8
  lda #$FF
  sta a:$1F36
  .assert * = $B070, error, "RTS"
  rts

at $B0CA
BLK $B0CA                       ; countdown, then step 4 / sub-step 0
  dec $E0
  bne $B0D4
BLK $B0CE
  lda #$04
  sta $D4
  stz $D5
BLK $B0D4
  rts

; ---- Sub-steps ------------------------------------------------------------------------
at $B0EC
BLK $B0EC
  lda #$48
  jsr $8691
BLK $B0F1
  lda #$02
  sta $D5
  rts
BLK $B0F6
  lda #$49
  jsr $8691
BLK $B0FB
  lda #$04
  sta $D5
  rts
BLK $B100
  lda #$4A
  .assert * = $B102, error, "call site"
  jsr $8691
BLK $B105
  stz a:$1F55
  lda #$4B
  sta a:$1F56
  lda #$06
  sta $D5
  .assert * = $B111, error, "RTS"
  rts
BLK $B112
  jsl $07FBDB
BLK $B116
  beq $B11C
BLK $B118
  lda #$08
  sta $D5
BLK $B11C
  rts

; ---- Record spawner -------------------------------------------------------------------
at $B12E
BLK $B12E
  sep #$30
  sta a:$0000
  tay
  lsr a
  sta a:$0002
  lda $DF
  cmp #$79
  bpl $B15A
BLK $B13E
  inc $DE
  rep #$20
.a16
  lda $898B,y
  cmp #$FFFF
  beq $B15A
BLK $B14A
  jsr $B15D
.a8
BLK $B14D
  lda a:$0000
  bne $B15A
BLK $B152
  lda #$0F
  sta a:$0002
  jsr $B15D
BLK $B15A
  sep #$30
BLK $B15C
  rts

BLK $B15D
  sep #$30
  .assert * = $B15F, error, "call site"
  jsl $02D8A7
.i16
BLK $B163
  bne $B1A6
BLK $B165
  inc a:$0000,x
  lda #$66
  sta a:$000A,x
  lda #$00
  xba
  lda a:$0000
  tay
  lda a:$0002
  clc
  adc #$2F
  sta a:$000B,x
  lda #$60
  sta a:$0011,x
  lda #$FF
  sta a:$0010,x
  lda #$20
  sta a:$0002,x
  rep #$20
.a16
  lda #$0038
  sta a:$0005,x
  lda #$0740
  sta a:$0008,x
  lda $898B,y
  sta a:$0031,x
  lda #$00DE
  sta a:$000C,x
.a8
BLK $B1A6
  sep #$30
.i8
BLK $B1A8
  rts

BLK $B1A9                       ; colours $0480-$049F to the fade targets, then clear
  rep #$30
.a16
.i16
  phb
  ldy #$CAC0
  ldx #$0480
  lda #$001F
  .assert * = $B1B5, error, "MVN"
  mvn #$00,#$7F
  plb
  ldx #$0020
  lda #$0000
BLK $B1BF
  sta $0480,x
  dex
  dex
  bpl $B1BF
BLK $B1C6
  sep #$30
.a8
.i8
  .assert * = $B1C8, error, "RTS"
  rts

; ---- Task starters --------------------------------------------------------------------
; The common set-up: D = 0 through A, m = 0, x = 1, A = entry value, X = slot offset.
.macro START_SETUP entry, slot
  rep #$30
.a16
  lda #$0000
  tcd
  sep #$10
.i8
  lda #entry
  ldx #slot
.endmacro

at $B1DC
BLK $B1DC
  jsr $B1E0
BLK $B1DF
  rtl
BLK $B1E0
  phx
  phy
  php
  phd
  START_SETUP $B1FC, $10
  stx a:$0040
  .assert * = $B1F4, error, "call site"
  jsr $81A3
BLK $B1F7
  pld
  plp
  ply
  plx
  .assert * = $B1FB, error, "RTS"
  rts
.a8

at $B297                        ; clear $7F:8000-$83FF
BLK $B297
  php
  rep #$30
.a16
.i16
  ldx #$03FE
  lda #$0000
BLK $B2A0
  sta f:$7F8000,x
  dex
  dex
  bpl $B2A0
BLK $B2A8
  plp
  rts
.a8
.i8

at $B4FF
BLK $B4FF
  jsr $B503
BLK $B502
  rtl
BLK $B503
  phx
  phy
  php
  phd
  START_SETUP $B51C, $10
  .assert * = $B514, error, "call site"
  jsr $81A3
BLK $B517
  pld
  plp
  ply
  plx
  .assert * = $B51B, error, "RTS"
  rts
.a8

at $B5A5
BLK $B5A5
  jsr $B5A9
BLK $B5A8
  rtl
BLK $B5A9
  phx
  phy
  php
  phd
  sep #$20
  lda #$04
  tsb a:$1F5D
  START_SETUP $B5CC, $20
  stx a:$0050
  .assert * = $B5C4, error, "call site"
  jsr $81A3
BLK $B5C7
  pld
  plp
  ply
  plx
  .assert * = $B5CB, error, "RTS"
  rts
.a8

; ---- Colour set loader ----------------------------------------------------------------
at $B67A
BLK $B67A
  phd
  pea $0000
  pld
  .assert * = $B67F, error, "call site"
  jsr $B684
BLK $B682
  pld
  rtl
BLK $B684
  php
  rep #$30
.a16
.i16
  stz $02
  jmp $B6B1
at $B6B1
BLK $B6B1
  lda a:$1F1A
  and #$00FF
  asl a
  clc
  adc $02
  sta $00
  lda a:$1FAE
  and #$00FF
  asl a
  tay
  lda $A172,y
  clc
  adc $00
  tay
  lda $A172,y
  tay
BLK $B6D0
  lda $A172,y
  cmp #$FFFF
  beq $B708
BLK $B6D8
  sta $10
  lda #$000C
  sta $12
  lda $A174,y
  and #$00FF
  asl a
  tax
  pea $060C
  plb
  phy
  lda #$0010
  sta $02
  ldy #$0000
BLK $B6F4
  lda ($10),y
  sta $0300,x
  inx
  inx
  iny
  iny
  dec $02
  bne $B6F4
BLK $B701
  ply
  iny
  iny
  iny
  plb
  bra $B6D0
BLK $B708
  inc a:$00A1
  plp
  .assert * = $B70C, error, "RTS"
  rts

at $B711
BLK $B711                       ; task starter of slot $60 (two entry widths)
  phx
  phy
  php
  phd
  START_SETUP $B730, $60
  .assert * = $B722, error, "call site"
  jsr $81A3
BLK $B725
  sep #$20
.a8
  lda #$01
  sta $F5
  pld
  plp
  ply
  plx
  .assert * = $B72F, error, "RTS"
  rts

; ---- Background scroll edge update ----------------------------------------------------
at $B840
.a16
.i16
BLK $B840                       ; one row at an offset A
  pha
  clc
  adc a:$1FE6
  sta $02
  lda a:$1FE4
  sta $00
  .assert * = $B84C, error, "call site"
  jsr $B913
BLK $B84F
  pla
  sec
  sbc #$0010
  .assert * = $B854, error, "RTS"
  rts

BLK $B855                       ; one row of the second layer
  phb
  phd
  php
  rep #$30
  lda #$0000
  tcd
  .assert * = $B85E, error, "call site"
  jsr $BCD5
BLK $B861
  jsr $B913
BLK $B864
  plp
  pld
  plb
  rts

; The tail that 00:9637 runs (no dispatch row): save P, D and DB, D = 0, parameter
; block of the second layer, column step, restore.
BLK $B868
  php
  phd
  phb
  rep #$30
  lda #$0000
  tcd
  .assert * = $B871, error, "call site"
  jsr $BCD5
  .assert * = $B874, error, "call site"
  jsr $B90B
  plb
  pld
  plp
  rts
BLK $B87B                       ; frame entry, camera layer
  php
  phd
  phb
  rep #$30
  lda #$0000
  tcd
  .assert * = $B884, error, "call site"
  jsr $BC9E
BLK $B887
  bra $B895
BLK $B889                       ; frame entry, second layer
  php
  phd
  phb
  rep #$30
  lda #$0000
  tcd
  .assert * = $B892, error, "call site"
  jsr $BCD5
BLK $B895
  jsr $B8A9
BLK $B898
  beq $B89D
BLK $B89A
  jsr $B8CB
BLK $B89D
  jsr $B8BA
BLK $B8A0
  beq $B8A5
BLK $B8A2
  jsr $B8EB
BLK $B8A5
  plb
  pld
  plp
  rts

BLK $B8A9                       ; column test
  lda a:$1FE4
  and #$FFF8
  sta $00
  lda a:$1FE8
  and #$FFF8
  cmp $00
  rts
BLK $B8BA                       ; row test
  lda a:$1FE6
  and #$FFF8
  sta $00
  lda a:$1FEA
  and #$FFF8
  cmp $00
  rts

BLK $B8CB                       ; column position
  bmi $B8DA
BLK $B8CD
  lda a:$1FE4
  sta $00
  lda a:$1FE6
  sta $02
  jmp $B90B
BLK $B8DA
  lda a:$1FE4
  clc
  adc #$0100
  sta $00
  lda a:$1FE6
  sta $02
  jmp $B90B

BLK $B8EB                       ; row position
  bmi $B8FA
BLK $B8ED
  lda a:$1FE6
  sta $02
  lda a:$1FE4
  sta $00
  jmp $B913
BLK $B8FA
  lda a:$1FE6
  clc
  adc #$00E8
  sta $02
  lda a:$1FE4
  sta $00
  jmp $B913

BLK $B90B                       ; column step
  php
  rep #$30
  jsr $B91B
BLK $B911
  plp
  rts
BLK $B913                       ; row step
  php
  rep #$30
  jsr $BA32
BLK $B919
  plp
  rts

; ---- Column writer --------------------------------------------------------------------
BLK $B91B
  jsr $BC60
BLK $B91E
  lda $10
  and #$FC1F
  sep #$20
.a8
  rep #$10
  ldx a:$00A6
  sta f:$7EF001,x
  inc a
  sta f:$7EF045,x
  xba
  sta f:$7EF002,x
  sta f:$7EF046,x
  lda #$81
  sta f:$7EF000,x
  sta f:$7EF044,x
  lda #$40
  sta f:$7EF003,x
  sta f:$7EF047,x
  inx
  inx
  inx
  inx
  rep #$30
.a16
  lda $02
  and #$00F0
  lsr a
  lsr a
  pha
  sta $0E
  txa
  clc
  adc $0E
  tax
  pla
  lsr a
  lsr a
  sta $04
  lda #$0010
  sta $06
  sec
  sbc $04
  sta $04

; The block number's address in the block map: screen number x $200 from ($14),
; plus the block column of DP $00 and the block row of DP $02 (16-bit A on exit).
.macro BLOCK_ADDRESS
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
  sta $0E
  lda $00
  and #$00F0
  lsr a
  lsr a
  lsr a
  clc
  adc $0E
  sta $0E
  lda $02
  and #$00F0
  asl a
  clc
  adc $0E
  sta $18
.endmacro
; The definition's address from the block number at ($18), DB = the definition bank.
.macro DEFINITION_ADDRESS
  sep #$20
.a8
  lda #$7E
  pha
  plb
  rep #$20
.a16
  lda ($18)
  asl a
  asl a
  asl a
  clc
  adc f:$001FEE
  sta $1C
  sep #$20
.a8
  lda f:$001FF0
  pha
  plb
  rep #$20
.a16
.endmacro
.macro NEXT_WORD
  lda ($1C)
  inc $1C
  inc $1C
.endmacro

BLK $B974
  BLOCK_ADDRESS
BLK $B9A2
  DEFINITION_ADDRESS
  NEXT_WORD
  sta f:$7EF000,x
  NEXT_WORD
  sta f:$7EF044,x
  inx
  inx
  NEXT_WORD
  sta f:$7EF000,x
  NEXT_WORD
  sta f:$7EF044,x
  inx
  inx
  lda $18
  clc
  adc #$0020
  sta $18
  dec $06
  beq $BA23
BLK $B9F8
  dec $04
  bne $B9A2
BLK $B9FC
  txa
  sec
  sbc #$0040
  tax
  lda $14
  sec
  sbc a:$1FF1
  clc
  adc #$0020
  and #$03FF
  clc
  adc a:$1FF1
  sta $14
  lda $02
  and #$FF00
  clc
  adc #$0100
  sta $02
  jmp $B974
BLK $BA23
  rep #$20
  lda a:$00A6
  clc
  adc #$0088
  sta a:$00A6
  rep #$20
  .assert * = $BA31, error, "RTS"
  rts

; ---- Row writer -----------------------------------------------------------------------
BLK $BA32
  jsr $BC60
BLK $BA35
  lda $00
  and #$00F0
  lsr a
  lsr a
  lsr a
  lsr a
  sta $04
  lda #$0010
  sec
  sbc $04
  sta $04
  lda #$0012
  sec
  sbc $04
  sta $06
  lda a:$00A6
  and #$07FF
  clc
  adc #$F000
  sta $20
  lda $04
  asl a
  asl a
  adc #$0004
  adc $20
  sta $24
  lda #$007E
  sta $22
  sta $26
BLK $BA6E
  sep #$30
.a8
.i8
BLK $BA70
  ldy #$00
  lda #$80
  sta [$20],y
  sta [$24],y
  iny
  rep #$20
.a16
  lda $10
  sta [$20],y
  clc
  adc #$0020
  sta [$24],y
  iny
  iny
  sep #$20
.a8
  lda $04
  asl a
  asl a
  sta [$20],y
  sta [$24],y
  iny
  BLOCK_ADDRESS
BLK $BAC0
  DEFINITION_ADDRESS
  NEXT_WORD
  sta [$20],y
  iny
  iny
  NEXT_WORD
  sta [$20],y
  dey
  dey
  NEXT_WORD
  sta [$24],y
  iny
  iny
  NEXT_WORD
  sta [$24],y
  iny
  iny
  inc $18
  inc $18
  dec $04
  bne $BAC0
BLK $BB0E
  lda $06
  beq $BB60
BLK $BB12
  tya
  clc
  adc $24
  sta $20
  lda $06
  cmp #$0010
  bcc $BB2C
BLK $BB1F
  sec
  sbc #$0010
  sta $06
  lda #$0010
  sta $04
  bra $BB30
BLK $BB2C
  sta $04
  stz $06
BLK $BB30
  asl a
  asl a
  clc
  adc #$0004
  adc $20
  sta $24
  lda $14
  inc a
  and #$001F
  sta $0E
  lda $14
  and #$FFE0
  ora $0E
  sta $14
  lda $00
  ora #$00FF
  inc a
  sta $00
  lda $10
  eor #$0400
  and #$FFE0
  sta $10
  jmp $BA6E
BLK $BB60
  tya
  clc
  adc $24
  sec
  sbc #$F000
  sta a:$00A6
  .assert * = $BB6B, error, "RTS"
  rts

; ---- Single-block writer --------------------------------------------------------------
BLK $BB6C
  jsr $BB70
BLK $BB6F
  rtl
BLK $BB70
  phb
  phd
  php
  rep #$30
.a16
.i16
  lda #$0000
  tcd
  .assert * = $BB79, error, "call site"
  jsr $BC9E
BLK $BB7C
  lda $00
  sec
  sbc a:$1FE4
  clc
  adc #$0010
  bpl $BB8B
BLK $BB88
  jmp $BC5C
BLK $BB8B
  cmp #$0120
  bmi $BB93
BLK $BB90
  jmp $BC5C
BLK $BB93
  lda $02
  sec
  sbc a:$1FE6
  clc
  adc #$0010
  bpl $BBA2
BLK $BB9F
  jmp $BC5C
BLK $BBA2
  cmp #$0100
  bmi $BBAA
BLK $BBA7
  jmp $BC5C
BLK $BBAA
  jsr $BC60
BLK $BBAD
  sep #$20
.a8
  rep #$10
  ldx a:$00A6
  lda #$80
  sta f:$7EF000,x
  sta f:$7EF008,x
  inx
  rep #$20
.a16
  lda $10
  sta f:$7EF000,x
  clc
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
  BLOCK_ADDRESS
  DEFINITION_ADDRESS
  NEXT_WORD
  sta f:$7EF000,x
  NEXT_WORD
  sta f:$7EF002,x
  NEXT_WORD
  sta f:$7EF008,x
  NEXT_WORD
  sta f:$7EF00A,x
  lda a:$00A6
  clc
  adc #$0010
  sta a:$00A6
BLK $BC5C
  plp
  pld
  plb
  rts

; ---- Parameter block and map geometry -------------------------------------------------
BLK $BC60
  lda $00
  and #$0100
  asl a
  asl a
  clc
  adc a:$1FE2
  sta $10
  lda $00
  and #$00F0
  lsr a
  lsr a
  lsr a
  sta $0E
  lda $02
  asl a
  and #$01E0
  asl a
  clc
  adc $0E
  adc $10
  sta $10
  lda $00
  xba
  and #$001F
  sta $0E
  lda $02
  and #$1F00
  lsr a
  lsr a
  lsr a
  clc
  adc $0E
  adc a:$1FF1
  sta $14
  .assert * = $BC9D, error, "RTS"
  rts

.macro FILL_BLOCK map, xw, yw, pxw, pyw, blocks, screens, defs
  lda #map
  sta a:$1FE2
  lda a:xw
  sta a:$1FE4
  lda a:yw
  sta a:$1FE6
  lda a:pxw
  sta a:$1FE8
  lda a:pyw
  sta a:$1FEA
  lda #screens
  sta a:$1FF1
  lda #blocks
  sta a:$1FEC
  lda a:defs
  sta a:$1FEE
  lda a:defs + 1
  sta a:$1FEF
  rts
.endmacro
BLK $BC9E
  FILL_BLOCK $5000, $1E5D, $1E60, $1E7A, $1E7C, $2800, $E800, $09C5
BLK $BCD5
  FILL_BLOCK $5800, $1E9D, $1EA0, $1EBA, $1EBC, $A600, $EC00, $09C8

; ---- Stage layout set-up --------------------------------------------------------------
.a8
.i8
BLK $BD0C
  php
  sep #$30
  jsr $BE81
BLK $BD12
  jsr $BE98
BLK $BD15
  rep #$20
.a16
  stz $D6
  lda $89B3,x
  sta $10
  lda $89B5,x
  sta $12
  lda $8A22,x
  sta $18
  lda $8A24,x
  sta $1A
  lda $8A91,x
  sta $20
  lda $8A93,x
  sta $22
  lda $8B00,x
  sta a:$09C5
  lda $8B6F,x
  sta a:$09C2
  sep #$20
.a8
  lda $8B02,x
  sta a:$09C7
  lda $8B71,x
  sta a:$09C4
  .assert * = $BD51, error, "call site"
  jsr $BD90
BLK $BD54
  sep #$30
  .assert * = $BD56, error, "call site"
  jsr $BE98
BLK $BD59
  rep #$20
.a16
  inc $D6
  inc $D6
  lda $8BDE,x
  sta $10
  lda $8BE0,x
  sta $12
  lda $8C4D,x
  sta $18
  lda $8C4F,x
  sta $1A
  lda $8CBC,x
  sta $20
  lda $8CBE,x
  sta $22
  lda $8D2B,x
  sta a:$09C8
  sep #$20
.a8
  lda $8D2D,x
  sta a:$09CA
  .assert * = $BD8B, error, "call site"
  jsr $BD90
BLK $BD8E
  plp
  rts

; ---- Stage layout decoder -------------------------------------------------------------
BLK $BD90                       ; layer builder
  rep #$10
.i16
  jsr $BE3B
BLK $BD95
  ldy #$0000
  lda [$10],y
  sta $00
  iny
  lda [$10],y
  sta $01
  iny
  iny
  lda #$00
  xba
  lda $D6
  tax
  lda $89AB,x
  sta $04
  lda $89AC,x
  sta $05
BLK $BDB3
  ldx $04
  lda $00
  sta $02
BLK $BDB9
  lda [$10],y
  sta f:$7EE800,x
  iny
  inx
  dec $02
  bne $BDB9
BLK $BDC5
  lda $04
  clc
  adc #$20
  sta $04
  lda $05
  adc #$00
  sta $05
  dec $01
  bne $BDB3
BLK $BDD6
  rep #$30
.a16
  ldy #$0002
  lda [$10],y
  and #$00FF
  sta $00
  lda $D6
  tax
  lda $89AF,x
  tax
  ldy #$0000
BLK $BDEC
  phy
  lda #$0008
  sta $02
BLK $BDF2
  lda #$0008
  sta $04
BLK $BDF7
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
  dec $04
  bne $BDF7
BLK $BE27
  txa
  clc
  adc #$0020
  tax
  dec $02
  bne $BDF2
BLK $BE31
  pla
  adc #$0080
  tay
  dec $00
  bne $BDEC
BLK $BE3A
  rts

.a8
.i16
BLK $BE3B                       ; run-length decoder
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
BLK $BE54
  lda [$10],y
  cmp #$FF
  beq $BE74
BLK $BE5A
  sta $01
  and #$7F
  sta $00
  iny
  lda [$10],y
  iny
BLK $BE64
  sta f:$7EF003,x
  bit $01
  bmi $BE6D
BLK $BE6C
  inc a
BLK $BE6D
  inx
  dec $00
  bne $BE64
BLK $BE72
  bra $BE54
BLK $BE74
  lda #$00
  sta $10
  lda #$F0
  sta $11
  lda #$7E
  sta $12
  .assert * = $BE80, error, "RTS"
  rts

.i8
BLK $BE81                       ; clear both screen maps
  rep #$30
.a16
.i16
  lda #$0000
  ldx #$03FE
BLK $BE89
  sta f:$7EE800,x
  sta f:$7EEC00,x
  dex
  dex
  bpl $BE89
BLK $BE95
  sep #$30
.a8
.i8
  rts

BLK $BE98                       ; layout index
  lda a:$1FAE
  cmp #$03
  beq $BEB2
BLK $BE9F
  cmp #$0E
  beq $BEBD
BLK $BEA3
  cmp #$02
  bne $BEC4
BLK $BEA7
  bit a:$1FC0
  bvc $BEC1
BLK $BEAC
  lda #$0E
  bra $BEC4
at $BEB2
BLK $BEB2
  bit a:$1FBE
  bvc $BEC1
BLK $BEB7
  lda #$0F
  bra $BEC4
at $BEBD
BLK $BEBD
  lda #$10
  bra $BEC4
BLK $BEC1
  lda a:$1FAE
BLK $BEC4
  sta a:$0000
  asl a
  clc
  adc a:$0000
  tax
  .assert * = $BECD, error, "RTS"
  rts

; ---- Timed steps with spawns (D = the record) -----------------------------------------
at $BFAD
BLK $BFAD
  lda $35
  cmp #$20
  bcs $BFBA
BLK $BFB3
  lsr a
  sta a:$00B4
  inc $35
  rts
BLK $BFBA
  lda #$18
  sta $35
  lda #$6F
  sta $29
  stz $2A
  lda #$03
  sta a:$0000
  lda #$05
  sta a:$0001
  .assert * = $BFCE, error, "call site"
  jsl $018129
BLK $BFD2
  lda #$04
  sta a:$00D3
  .assert * = $BFD7, error, "RTS"
  rts

BLK $BFD8
  dec $35
  beq $BFF1
BLK $BFDC
  lda $35
  cmp #$04
  bne $BFF0
BLK $BFE2
  lda #$05
  sta a:$0000
  lda #$09
  sta a:$0001
  .assert * = $BFEC, error, "call site"
  jsl $018129
BLK $BFF0
  rts
BLK $BFF1
  phb
  rep #$30
.a16
.i16
  ldx #$9B6A
  ldy #$08D1
  lda #$0006
  .assert * = $BFFD, error, "MVN"
  mvn #$06,#$00
  sep #$30
.a8
.i8
  plb
  .assert * = $C003, error, "call site"
  jsl $0180B8
BLK $C007
  lda #$60
  sta $35
  lda #$06
  sta a:$00D3
  .assert * = $C010, error, "RTS"
  rts

; ---- Fixed-colour fades (D = the record) ----------------------------------------------
at $C052
BLK $C052
  lda $35
  bmi $C05D
BLK $C056
  jsl $01819A
BLK $C05A
  dec $35
  rts
BLK $C05D
  lda #$30
  sta $35
  lda #$FF
  sta $35
  lda #$0A
  sta a:$00D3
  rts

BLK $C06B
  dec $35
  beq $C08B
BLK $C06F
  lda $35
  cmp #$18
  bne $C0A7
BLK $C075
  lda #$00
  sta a:$0000
  lda #$03
  sta a:$0001
  .assert * = $C07F, error, "call site"
  jsl $018129
BLK $C083
  lda #$2B
  .assert * = $C085, error, "call site"
  jsl $01802B
BLK $C089
  bra $C0A7
BLK $C08B
  lda #$3F
  sta a:$00CA
  lda #$1F
  sta $35
  .assert * = $C094, error, "call site"
  jsl $01819A
BLK $C098
  jsl $0181BC
BLK $C09C
  lda #$01
  .assert * = $C09E, error, "call site"
  jsl $0181D3
BLK $C0A2
  lda #$0C
  sta a:$00D3
BLK $C0A7
  rts

BLK $C0A8
  lda $35
  bmi $C0B3
BLK $C0AC
  jsl $01819A
BLK $C0B0
  dec $35
  rts
BLK $C0B3
  lda #$0E
  sta a:$00D3
  rts

; ---- Sequence record set-up and animation list ----------------------------------------
at $C0C7
BLK $C0C7
  stz $18
  lda #$FF
  sta $10
  lda #$39
  sta $11
  lda a:$1F18
  tax
  lda $9BDB,x
  sta $16
  lda a:$1F18
  asl a
  tax
  rep #$20
.a16
  lda $9BCB,x
  sta $31
  lda $9BE3,x
  sta $0C
  lda #$0080
  sta $05
  lda #$0070
  sta $08
  sep #$20
.a8
  lda ($0C)
  and #$3F
  .assert * = $C0FB, error, "call site"
  jsl $04B967
BLK $C0FF
  lda $31
  ora $32
  beq $C109
BLK $C105
  jsl $04BCA2
BLK $C109
  lda #$02
  sta $12
  lda #$17
  sta a:$00C1
  stz a:$00C9
  lda #$90
  sta a:$00CA
  lda #$1F
  sta $35
  .assert * = $C11E, error, "call site"
  jsl $01819A
BLK $C122
  lda #$02
  sta a:$00D4
  lda a:$1F18
  bne $C130
BLK $C12C
  jsl $018156
BLK $C130
  rts

BLK $C131
  lda $35
  bmi $C13D
BLK $C135
  jsl $01819A
BLK $C139
  dec $35
  bra $C147
BLK $C13D
  lda #$3F
  sta a:$00CA
  lda #$04
  sta a:$00D4
BLK $C147
  jsl $02D636
BLK $C14B
  rts

BLK $C14C
  lda $0F
  bpl $C162
BLK $C150
  rep #$20
.a16
  inc $0C
  sep #$20
.a8
  lda ($0C)
  bmi $C175
BLK $C15A
  lda ($0C)
  and #$3F
  jsl $04B967
BLK $C162
  jsl $02D636
BLK $C166
  jsl $04B94A
BLK $C16A
  lda $31
  ora $32
  beq $C174
BLK $C170
  jsl $04BCA2
BLK $C174
  rts
BLK $C175
  lda #$14
  sta $35
  lda #$06
  sta a:$00D4
  .assert * = $C17E, error, "call site"
  jsl $02D636
BLK $C182
  rts

at $C1BC
BLK $C1BC
  lda $35
  bmi $C1C8
BLK $C1C0
  jsl $01819A
BLK $C1C4
  dec $35
  bra $C1D1
BLK $C1C8
  lda #$5A
  sta $35
  lda #$12
  sta a:$00D3
BLK $C1D1
  jsl $02D636
BLK $C1D5
  rts

; ---- Brightness ramps and the exit test -----------------------------------------------
at $C304
BLK $C304
  lda $2C
  cmp #$08
  bcc $C315
BLK $C30A
  jsr $C41D
BLK $C30D
  bcs $C315
BLK $C30F
  lda #$00
  .assert * = $C311, error, "call site"
  jsl $03807D
BLK $C315
  lda #$02
  sta $02
  .assert * = $C319, error, "RTS"
  rts

at $C343
BLK $C343
  ldx $02
  .assert * = $C345, error, "jump site"
  jmp ($C348,x)
  .word $C34C, $C359
BLK $C34C
  lda #$01
  sta $28
  lda #$02
  sta $26
  lda #$02
  sta $02
  .assert * = $C358, error, "RTS"
  rts

BLK $C359
  dec $26
  beq $C35E
BLK $C35D
  rts
BLK $C35E
  lda #$02
  sta $26
  lda $28
  sta a:$00B4
  inc a
  sta $28
  cmp #$10
  bcs $C36F
BLK $C36E
  rts
BLK $C36F
  phd
  pea $0D98
  pld
  stz $34
  lda #$FF
  sta $35
  pld
  stz $26
  .assert * = $C37D, error, "call site"
  jsr $C41D
BLK $C380
  bcc $C386
BLK $C382
  lda #$06
  bra $C388
BLK $C386
  lda #$0A
BLK $C388
  sta $01
  stz $02
  stz $03
  .assert * = $C38E, error, "RTS"
  rts

; ---- Timed five-step sequence ---------------------------------------------------------
BLK $C38F
  ldx $02
  .assert * = $C391, error, "jump site"
  jmp ($C394,x)
  .word $C39E, $C3AC, $C3BF, $C3F7, $C410
BLK $C39E
  lda #$20
  tsb a:$1FB2
  lda #$50
  sta $26
  lda #$02
  sta $02
  .assert * = $C3AB, error, "RTS"
  rts

BLK $C3AC
  dec $26
  bne $C3BE
BLK $C3B0
  lda #$48
  .assert * = $C3B2, error, "call site"
  jsl $01802B
BLK $C3B6
  lda #$3C
  sta $26
  lda #$04
  sta $02
BLK $C3BE
  rts

BLK $C3BF
  lda $26
  bit #$02
  rep #$20
.a16
  beq $C3D2
BLK $C3C7
  lda #$0002
  sta a:$00B7
  sta a:$00BB
  bra $C3D8
BLK $C3D2
  stz a:$00B7
  stz a:$00BB
BLK $C3D8
  sep #$20
.a8
  lda $26
  and #$01
  bne $C3EA
BLK $C3E0
  lda #$23
  .assert * = $C3E2, error, "call site"
  jsl $01802B
BLK $C3E6
  jsl $0386E9
BLK $C3EA
  dec $26
  bne $C3F6
BLK $C3EE
  lda #$78
  sta $26
  lda #$06
  sta $02
BLK $C3F6
  rts

BLK $C3F7
  lda $26
  cmp #$74
  bne $C403
BLK $C3FD
  lda #$00
  .assert * = $C3FF, error, "call site"
  jsl $03807D
BLK $C403
  dec $26
  bne $C40F
BLK $C407
  lda #$50
  sta $26
  lda #$08
  sta $02
BLK $C40F
  rts

BLK $C410
  dec $26
  bne $C41C
BLK $C414
  lda #$0A
  sta $01
  stz $02
  stz $03
BLK $C41C
  rts

BLK $C41D                       ; exit test
  lda $2C
  cmp #$08
  bne $C431
BLK $C423
  lda a:$1FAF
  bne $C431
BLK $C428
  lda a:$1FB2
  bit #$20
  bne $C431
BLK $C42F
  sec
  rts
BLK $C431
  clc
  rts
BLK $C433                       ; the empty routine
  rts

; ---- Colour-math flash steps ----------------------------------------------------------
at $C52D
BLK $C52D
  sep #$30
  lda #$02
  sta $26
  lda #$0E
  sta $28
  lda #$08
  sta $27
  lda #$17
  sta a:$00C1
  stz a:$00C9
  lda #$3F
  sta a:$00CA
  lda #$02
  sta $02
  stz $03
  .assert * = $C54E, error, "RTS"
  rts
BLK $C54F
  lda #$1F
  sta a:$00CB
  sta a:$00CC
  sta a:$00CD
  lda #$04
  sta $02
  .assert * = $C55E, error, "RTS"
  rts
BLK $C55F
  stz a:$00CB
  stz a:$00CC
  stz a:$00CD
  dec $27
  beq $C571
BLK $C56C
  lda #$02
  sta $02
  rts
BLK $C571
  stz a:$00C9
  stz a:$00CA
  pea $0000
  pld
  lda #$08
  .assert * = $C57D, error, "call site"
  jsr $81C0
BLK $C580
  pea $1E58
  pld
  ldy #$04
  .assert * = $C586, error, "call site"
  jsr $8561
BLK $C589
  lda #$06
  sta $02
  .assert * = $C58D, error, "RTS"
  rts

BLK $C58E                       ; ramp down
  dec $26
  beq $C593
BLK $C592
  rts
BLK $C593
  lda #$02
  sta $26
  lda $28
  sta a:$00B4
  dec a
  sta $28
  bmi $C5A2
BLK $C5A1
  rts
BLK $C5A2
  sep #$30
  inc a:$00D1
  inc a:$00D1
  stz a:$00D2
  stz a:$00D3
  stz a:$00D4
  stz a:$00D5
  lda #$51
  sta $2107
  .assert * = $C5BB, error, "RTS"
  rts

; ---- Sub-state interrupt on a player flag ---------------------------------------------
at $C72B
BLK $C72B
  lda $02
  cmp #$06
  bpl $C74A
BLK $C731
  lda a:$0A12
  bit #$10
  beq $C74A
BLK $C738
  lda $02
  sta $37
  lda $03
  sta $38
  inc $34
  lda #$06
  sta $02
  stz $03
  bra $C75D
BLK $C74A
  cmp #$08
  bne $C75D
BLK $C74E
  lda a:$0A12
  bit #$20
  beq $C75D
BLK $C755
  inc $34
  lda #$0E
  sta $02
  stz $03
BLK $C75D
  rts

; ---- Queued redraw of one list entry --------------------------------------------------
; Row routine: A = v; gauge row, text string and 2 x 2 block of the entry's row.
.macro ROW_ROUTINE here, gauge, block
  tay
  lsr a
  tax
  bne here + 9
  ldy #$1C
  bra here + 15
  lda $1FBA,y
  and #$1F
  tay
  lda $9F65,x
  tax
  lda #gauge
  jsr $D2D7
  lda #gauge
  jsr $D373
  lda #block
  jmp $D3C9
.endmacro
at $C7E8
BLK $C7E8
  lda $36
BLK $C7EA
  ROW_ROUTINE $C7EA, $3C, $34
BLK $C80C
  lda $0A
BLK $C80E
  ROW_ROUTINE $C80E, $30, $28
  .assert * = $C830, error, "row routine length"

.macro LEVEL_ROUTINE here, attr
  sec
  sbc #$16
  lsr a
  tax
  lda $1FB7,x
  and #$0F
  tay
  cmp #$0F
  bcc here + 17
  ldy #$0E
  lda #attr
  jmp $D4AF
.endmacro
at $C8D3
BLK $C8D3
  LEVEL_ROUTINE $C8D3, $38
  .assert * = $C8E9, error, "level routine length"
at $C8EB
BLK $C8EB
  LEVEL_ROUTINE $C8EB, $2C

.macro FIXED_ROW text, block
  ldx #$16
  lda #text
  jsr $D373
  lda #block
  jsr $D3C9
  sep #$20
  rts
.endmacro
at $C978
BLK $C978
  FIXED_ROW $3C, $34
BLK $C987
  FIXED_ROW $30, $28

; ---- Slide steps of $00B5 -------------------------------------------------------------
BLK $C996
  lda $03
  bne $C99F
BLK $C99A
  inc $03
  .assert * = $C99C, error, "call site"
  jsr $CAA9
BLK $C99F
  rep #$20
.a16
  lda a:$00B5
  sec
  sbc #$0003
  cmp #$FF8D
  bpl $C9C0
BLK $C9AD
  sep #$20
.a8
  lda #$02
  sta $38
  lda #$08
  sta $02
  stz $03
  stz $34
  rep #$20
.a16
  lda #$FF8D
BLK $C9C0
  sta a:$00B5
  .assert * = $C9C3, error, "jump site"
  jmp $CF2E
.a8
BLK $C9C6
  lda $03
  bne $C9CE
BLK $C9CA
  inc $03
  stz $38
BLK $C9CE
  rep #$20
.a16
  lda a:$00B5
  clc
  adc #$0003
  bmi $C9E9
BLK $C9D9
  lda $37
  sta $02
  sep #$20
.a8
  .assert * = $C9DF, error, "call site"
  jsr $CA81
BLK $C9E2
  stz $34
  rep #$20
.a16
  lda #$0000
BLK $C9E9
  sta a:$00B5
  .assert * = $C9EC, error, "jump site"
  jmp $CF2E
.a8

; ---- Player-flag step -----------------------------------------------------------------
BLK $C9EF
  lda a:$0A13
  and #$10
  beq $CA2B
BLK $C9F6
  lda $39
  cmp #$04
  beq $CA2B
BLK $C9FC
  lda #$1D
  .assert * = $C9FE, error, "call site"
  jsl $01802B
BLK $CA02
  lda #$40
  tsb a:$1F5E
  lda a:$0A8E
  lsr a
  clc
  adc #$2D
  .assert * = $CA0E, error, "call site"
  jsl $00E97B
BLK $CA12
  inc $02
  inc $02
  stz a:$0A0E
  stz a:$0A0F
  phd
  pea $1898
  pld
  lda $0B
  clc
  adc #$02
  .assert * = $CA26, error, "call site"
  jsl $04B967
BLK $CA2A
  pld
BLK $CA2B
  jmp $CF2E

; ---- Redraw dispatchers ---------------------------------------------------------------
at $CA81
BLK $CA81
  sep #$30
  ldx $0A
  txa
  .assert * = $CA86, error, "jump site"
  jmp ($CA89,x)
  .repeat 11
  .word $C80E
  .endrepeat
  .repeat 4
  .word $C8EB
  .endrepeat
  .word $C987
BLK $CAA9
  sep #$30
  ldx $0A
  txa
  .assert * = $CAAE, error, "jump site"
  jmp ($CAB1,x)
  .repeat 11
  .word $C7EA
  .endrepeat
  .repeat 4
  .word $C8D3
  .endrepeat
  .word $C978
  .assert * = $CAD1, error, "table end"

; ---- Fixed records of object list 1818 ------------------------------------------------
at $CD6E
BLK $CD6E
  php
  phd
  sep #$30
  ldx a:$0A8E
  .assert * = $CD75, error, "jump site"
  jmp ($CD78,x)
  .word $CD7C, $CDC2
BLK $CD7C
  pea $1818
  pld
  ldx #$04
  lda a:$1FD1
  and #$08
  beq $CD8E
BLK $CD89
  stx $0B
  jsr $CE33
BLK $CD8E
  pea $1838
  pld
  ldx #$03
  lda a:$1FD1
  and #$04
  beq $CDA0
BLK $CD9B
  stx $0B
  jsr $CE33
BLK $CDA0
  pea $1858
  pld
  ldx #$02
  lda a:$1FD1
  and #$02
  beq $CDB2
BLK $CDAD
  stx $0B
  jsr $CE33
BLK $CDB2
  pea $1878
  pld
  lda a:$1FD1
  and #$01
  sta $0B
  .assert * = $CDBD, error, "call site"
  jsr $CE33
BLK $CDC0
  bra $CDCD
BLK $CDC2
  pea $1878
  pld
  lda #$05
  sta $0B
  .assert * = $CDCA, error, "call site"
  jsr $CE33
BLK $CDCD
  pea $1898
  pld
  lda a:$1F11
  beq $CDFB
BLK $CDD6
  cmp #$04
  beq $CDFB
BLK $CDDA
  lda a:$1FD1
  and #$05
  cmp #$05
  beq $CDF7
BLK $CDE3
  cmp #$01
  beq $CDEF
BLK $CDE7
  cmp #$04
  beq $CDF3
BLK $CDEB
  lda #$00
  bra $CDFF
BLK $CDEF
  lda #$04
  bra $CDFF
BLK $CDF3
  lda #$08
  bra $CDFF
BLK $CDF7
  lda #$0C
  bra $CDFF
BLK $CDFB
  lda #$00
  bra $CDFF
BLK $CDFF
  sta $0B
  .assert * = $CE01, error, "call site"
  jsr $CE61
BLK $CE04
  pea $18B8
  pld
  lda $01
  bne $CE2C
BLK $CE0C
  lda #$20
  sta $11
  stz $12
  stz $18
  lda #$11
  sta $16
  lda #$00
  .assert * = $CE1A, error, "call site"
  jsl $04B967
BLK $CE1E
  rep #$20
.a16
  lda #$009C
  sta $05
  lda #$002F
  sta $08
  sep #$20
.a8
BLK $CE2C
  jsl $02D636
BLK $CE30
  pld
  plp
  .assert * = $CE32, error, "RTS"
  rts

BLK $CE33                       ; records 0-3
  lda $01
  bne $CE5C
BLK $CE37
  stz $06
  stz $09
  lda #$D0
  sta $05
  lda #$31
  sta $08
  ldx $0B
  lda $9F59,x
  sta $16
  lda #$22
  sta $11
  stz $12
  lda #$B0
  sta $18
  inc $01
  lda #$50
  .assert * = $CE58, error, "call site"
  jsl $04B967
BLK $CE5C
  jsl $02D636
BLK $CE60
  rts

BLK $CE61                       ; record 4
  lda $01
  bne $CEA3
BLK $CE65
  lda a:$1F11
  lsr a
  tay
  lda $9F91,y
  sta $16
  rep #$30
.a16
.i16
  lda a:$1F11
  and #$00FF
  tay
  lda $9F94,y
  tay
  ldx #$0020
  .assert * = $CE7F, error, "call site"
  jsl $01804A
BLK $CE83
  sep #$20
.a8
  lda #$24
  sta $11
  stz $12
  lda #$80
  sta $18
  stz $06
  stz $09
  lda #$44
  sta $05
  lda #$38
  sta $08
  inc $01
  lda $0B
  .assert * = $CE9F, error, "call site"
  jsl $04B967
BLK $CEA3
  jsl $04B94A
BLK $CEA7
  jsl $02D636
BLK $CEAB
  rts
.i8

; ---- Double-buffered row table --------------------------------------------------------
at $CF1D
BLK $CF1D
  rep #$30
.a16
.i16
  lda #$C640
  .assert * = $CF22, error, "call site"
  jsr $CF67
BLK $CF25
  lda #$C740
  jsr $CF67
BLK $CF2B
  sep #$30
.a8
.i8
  rts

BLK $CF2E
  lda $2E
  rep #$30
.a16
.i16
  bne $CF4A
BLK $CF34
  phb
  ldx #$C640
  ldy #$0952
  lda #$000C
  .assert * = $CF3E, error, "MVN"
  mvn #$7F,#$00
  plb
  lda #$C740
  .assert * = $CF45, error, "call site"
  jsr $CF67
BLK $CF48
  bra $CF5E
BLK $CF4A
  phb
  ldx #$C740
  ldy #$0952
  lda #$000C
  .assert * = $CF54, error, "MVN"
  mvn #$7F,#$00
  plb
  lda #$C640
  .assert * = $CF5B, error, "call site"
  jsr $CF67
BLK $CF5E
  sep #$30
.a8
.i8
  lda $2E
  eor #$01
  sta $2E
  .assert * = $CF66, error, "RTS"
  rts

.a16
.i16
BLK $CF67                       ; fill one row buffer: A = its address in bank $7F
  sta a:$0014
  lda $38
  and #$00FF
  sta a:$0000
  phd
  lda #$0000
  tcd
  ldx a:$0000
  lda $9F70,x
  sta a:$0010
  lda #$007F
  sta a:$0016
  ldy #$000F
BLK $CF89
  lda ($10),y
  sta [$14],y
  dey
  bpl $CF89
BLK $CF90
  pld
  rts

; ---- Screen state save ----------------------------------------------------------------
.a8
.i8
BLK $CF92
  php
  rep #$30
.a16
.i16
  phb
  ldx #$08D1
  ldy #$B600
  lda #$0030
  .assert * = $CF9F, error, "MVN"
  mvn #$00,#$7F
  ldx #$0952
  ldy #$B680
  lda #$004F
  .assert * = $CFAB, error, "MVN"
  mvn #$00,#$7F
  plb
  stz $08D1
  stz $08D8
  stz $08DF
  stz $08E6
  stz $08ED
  stz $08F4
  stz $08FB
  sep #$20
.a8
  stz $420C
  plp
  .assert * = $CFCA, error, "RTS"
  rts

BLK $CFCB
  php
  rep #$30
.a16
.i16
  phb
  ldx #$B600
  ldy #$08D1
  lda #$0030
  .assert * = $CFD8, error, "MVN"
  mvn #$7F,#$00
  ldx #$B680
  ldy #$0952
  lda #$004F
  .assert * = $CFE4, error, "MVN"
  mvn #$7F,#$00
  plb
  plp
  .assert * = $CFE9, error, "RTS"
  rts

.a8
.i8
.macro SAVE_SHADOW cell, dp
  lda a:cell
  sta dp
.endmacro
BLK $CFEA
  SAVE_SHADOW $00B4, $14
  SAVE_SHADOW $00C1, $15
  SAVE_SHADOW $00C2, $16
  SAVE_SHADOW $1FAD, $2F
  SAVE_SHADOW $00C5, $19
  SAVE_SHADOW $00C6, $1A
  SAVE_SHADOW $00C8, $1B
  SAVE_SHADOW $00C9, $1C
  SAVE_SHADOW $00CA, $1D
  SAVE_SHADOW $00CF, $1E
  SAVE_SHADOW $00CB, $1F
  SAVE_SHADOW $00CC, $20
  SAVE_SHADOW $00CD, $21
  SAVE_SHADOW $09D1, $26
  lda #$13
  bit a:$1F5D
  bvc $D039
BLK $D037
  lda #$12
BLK $D039
  sta a:$00C1
  stz a:$00C2
  lda #$09
  sta a:$00CF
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
  lda #$20
  sta a:$00C8
  lda #$10
  sta a:$00C9
  lda #$82
  sta a:$00CA
  stz a:$2126
  stz a:$2128
  lda #$FF
  sta a:$2127
  sta a:$2129
  stz a:$212A
  stz a:$212B
  lda a:$09E6
  sta $22
  lda a:$0AF6
  sta $23
  lda a:$0B16
  sta $24
  lda a:$0B36
  sta $25
  stz a:$09E6
  stz a:$0AF6
  stz a:$0B16
  stz a:$0B36
  .assert * = $D0A4, error, "RTS"
  rts
