; Bank $01 $E000-$E7FF as the game's handler trees run it: the tree of T6 slots 5 and
; 12 with its block writers. Every routine is entered with D = its object record. Code
; that is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B01_SOUND       = $01802B       ; sound request A
B01_COLOURS     = $01805B       ; colour loader: the colour set Y
B00_SCHEDULE    = $0081AF       ; start the scheduler task X at address A + 1
B00_REQUEST     = $00856D       ; request A with parameter Y
B00_DRAW_CELL   = $00BB6C       ; draw the terrain cell into the background map buffer
B02_WIDE_WINDOW = $02D58A       ; wide on-screen test: carry set outside
B02_ON_SCREEN   = $02D636       ; on-screen test, writes +$0E
B02_MOVE_X      = $02D7F3       ; horizontal motion step
B02_DELETE_LINK = $02D917       ; delete with link
B02_DELETE      = $02D928       ; delete the current record
B04_ANIM_STEP   = $04B94A       ; advance the animation stream
B04_ANIM_START  = $04B967       ; start the animation +$16 at sub-stream A
B04_PLAYER_SINK = $04B6D0       ; player request of the walk (16-bit A and X/Y)
B04_CELL        = $04BEC0       ; block word $0008 into the terrain cell at ($0000,$0002)
B04_OVERLAP     = $04CC5C       ; hitbox overlap of D with X: carry set on contact
B04_PLAYER_HOLD = $04D0E8       ; player request: action $98
B04_PLAYER_BACK = $04D130       ; player request: the saved action again
B04_PLAYER_D19E = $04D19E       ; player request
B04_PLAYER_D1B9 = $04D1B9       ; player request (leaves A = $80)
B04_HOLD_PLAYER = $04D1CA       ; player request: action $9E
B04_FREE_PLAYER = $04D1EF       ; player request: release
B04_CLEAR_MAIN1 = $04D394       ; clear the first part of the main object list
B04_CLEAR_MAIN3 = $04D4A3       ; clear the third part of the main object list
B04_CLEAR_MAIN2 = $04D4C9       ; clear the middle part and reset the player

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro
.macro cell site
  .assert * = site, error, "address drift"
  jsl B04_CELL
  jsl B00_DRAW_CELL
.endmacro

  pad_to $E037

; ---- T6 slots 5 and 12: the gate that takes the player over ----
  at $E037
Gate:
  .a8
  .i8
  ldx $01
  at $E039
  jsr (GateStates,x)
  at $E03C
  lda $01
  cmp #$0A
  beq GateDelete
  at $E042
  lda $0B
  cmp #$87
  beq @done
  at $E048
  jsl B02_WIDE_WINDOW
  at $E04C
  bcc @done
  at $E04E
  jml B02_DELETE_LINK
@done:
  at $E052
  rtl

  at $E053
GateDelete:
  jml B02_DELETE
GateStates:
  .word GateSetUp, GateTrigger, GateFirst, GateWalk, GateSecond, GateDelete, GateIdle

  at $E065
GateSetUp:
  lda #$02
  sta $01
  ldx #$19
  ldy #$1B
  lda $0A
  cmp #$07
  beq @chosen
  at $E073
  ldx #$56
  ldy #$4C
@chosen:
  at $E077
  sty $16
  lda f:$7F8200,x
  sta $18
  lda f:$7F8300,x
  ora #$20
  sta $11
  lda #$04
  sta $12
  rep #$20
  .a16
  lda $05
  sta $1A
  lda $0B
  and #$00FF
  cmp #$0011
  bne @plain
  at $E09B
  lda #$D59B
  bra @store
@plain:
  at $E0A0
  lda #$D597
@store:
  at $E0A3
  sta $20
  sep #$20
  .a8
  lda #$00
  jsl B04_ANIM_START
  at $E0AD
  rts

  at $E0AE
GateTrigger:
  lda $1F5F
  bit #$01
  bne @done
  at $E0B5
  lda $09DA
  cmp #$58
  beq @done
  at $E0BC
  cmp #$12
  beq @done
  at $E0C0
  lda $0A7D
  bit #$10
  bne @done
  at $E0C7
  lda $0A08
  beq @height
  at $E0CC
  lda $0A43
  beq @done
@height:
  at $E0D1
  rep #$20
  .a16
  lda $08
  sec
  sbc #$0008
  cmp $09E0
  bmi @overlap
  at $E0DE
  sep #$20
  .a8
  rts
@overlap:
  .a16
  at $E0E1
  sep #$20
  .a8
  rep #$10
  .i16
  ldx #$09D8
  jsl B04_OVERLAP
  at $E0EC
  sep #$10
  .i8
  bcs @contact
@done:
  at $E0F0
  rts
@contact:
  at $E0F1
  jsl B04_PLAYER_HOLD
  at $E0F5
  lda #$80
  tsb $1F5D
  rep #$20
  .a16
  lda $09F2
  sta $1C
  rep #$30
  .i16
  jsl B04_PLAYER_SINK
  at $E107
  sep #$30
  .a8
  .i8
  lda #$01
  tsb $09E6
  sta $1F25
  sta $1F26
  sta $1F28
  sta $1F29
  sta $1F2A
  jsr GateAlways
  at $E120
  beq @cleared
  at $E122
  sta $1F27
@cleared:
  at $E125
  jsl B04_CLEAR_MAIN1
  at $E129
  jsl B04_CLEAR_MAIN3
  at $E12D
  jsl B04_CLEAR_MAIN2
  at $E131
  lda #$FF
  sta $00
  lda #$04
  sta $01
  lda $0B
  bit #$40
  bne @sounds
  at $E13F
  jsr GateSubTypeBlocks
  at $E142
  lda $0B
  and #$1F
  cmp #$11
  beq @sounds
  at $E14A
  jsl B02_ON_SCREEN
@sounds:
  at $E14E
  lda $0B
  bpl @last
  at $E152
  ldy #$01
  lda #$F6
  jsl B00_REQUEST
  at $E15A
  lda #$F1
  jsl B00_REQUEST
@last:
  at $E160
  lda #$36
  jsl B01_SOUND
  at $E166
  rts

  at $E167
GateFirst:
  lda $0B
  bit #$40
  bne @over
  at $E16D
  jsl B04_ANIM_STEP
  at $E171
  lda $0F
  bmi @over
  at $E175
  lda $0B
  and #$1F
  cmp #$11
  beq @done
  at $E17D
  jsl B02_ON_SCREEN
@done:
  at $E181
  rts
@over:
  at $E182
  jsl B04_PLAYER_BACK
  at $E186
  jsl B04_PLAYER_D19E
  at $E18A
  jsr GateSubTypeBlocks
  at $E18D
  lda #$06
  sta $01
  rep #$20
  .a16
  lda #$0074
  sta $09F2
  lda $1A
  clc
  adc #$0008
  sta $1E70
  sta $1E6E
  sep #$20
  .a8
  jsr GateAlways
  at $E1AA
  bne @end
  at $E1AC
  ldx #$50
  lda #$96
  xba
  lda #$BF
  jsl B00_SCHEDULE
  at $E1B7
  jsl $010000 | GateResetLong
@end:
  at $E1BB
  rts

  at $E1BC
GateWalk:
  phd
  pea $09D8
  pld
  jsl B02_MOVE_X
  at $E1C5
  pld
  rep #$20
  .a16
  lda $1E5D
  cmp $1E70
  sep #$20
  .a8
  bne @done
  at $E1D2
  lda #$01
  jsl B04_ANIM_START
  at $E1D8
  lda #$08
  sta $01
  rep #$20
  .a16
  lda $1A
  clc
  adc #$0010
  sta $05
  sep #$20
  .a8
  jsl B04_PLAYER_D1B9
  at $E1EC
  jsl B04_HOLD_PLAYER
  at $E1F0
  lda $0B
  bpl @plain
  lda #$37
  jsl B01_SOUND
@done:
  at $E1FA
  rts
@plain:
  at $E1FB
  lda #$36
  jsl B01_SOUND
  at $E201
  rts

  at $E202
GateSecond:
  jsl B04_ANIM_STEP
  at $E206
  lda $0F
  bmi @marked
  lda $0B
  and #$1F
  cmp #$11
  beq @done
  at $E212
  jsl B02_ON_SCREEN
@done:
  at $E216
  rts
@marked:
  at $E217
  lda $0B
  and #$1F
  cmp #$11
  beq @release
  jsr GateStageBlocks
  at $E222
  lda $0A
  cmp #$11
  bne @release
  at $E228
  lda $0B
  cmp #$0A
  beq @flags
@release:
  at $E22E
  jsl B04_FREE_PLAYER
  at $E232
  stz $1F25
  stz $1F26
  stz $1F27
@flags:
  at $E23B
  stz $1F29
  stz $1F28
  stz $1F2A
  rep #$20
  .a16
  lda $1C
  sta $09F2
  lda $05
  clc
  adc #$0400
  sta $05
  sep #$20
  .a8
  stz $1F45
  stz $1F64
  stz $1F35
  lda #$04
  trb $0A7D
  lda #$0A
  sta $01
  at $E267
  rts

  at $E268
GateIdle:
  rts

; The blocks of the stage row: three rows of two cells, one word per row.
  at $E269
GateStageBlocks:
  rep #$20
  .a16
  lda #$D59F
  ldx $0A
  cpx #$07
  beq @table
  at $E274
  lda #$D5F9
@table:
  at $E277
  sta a:$0000
  lda $1FAE
  and #$00FF
  asl a
  sta $27
  asl a
  adc $27
  clc
  adc a:$0000
  sta $27
  lda ($27)
  sta a:$0008
  lda $1A
  sta a:$0000
  lda $08
  sec
  sbc #$0010
  sta a:$0002
  cell $E29F
  at $E2A7
  lda $1A
  clc
  adc #$0010
  sta a:$0000
  cell $E2B0
  at $E2B8
  inc $27
  inc $27
  lda $1A
  sta a:$0000
  lda $08
  sta a:$0002
  lda ($27)
  sta a:$0008
  cell $E2CB
  at $E2D3
  lda $1A
  clc
  adc #$0010
  sta a:$0000
  cell $E2DC
  at $E2E4
  inc $27
  inc $27
  lda $1A
  sta a:$0000
  lda $08
  clc
  adc #$0010
  sta a:$0002
  lda ($27)
  sta a:$0008
  cell $E2FB
  at $E303
  lda $1A
  clc
  adc #$0010
  sta a:$0000
  cell $E30C
  at $E314
  sep #$20
  .a8
  rts

; The blocks of the sub-type row: two columns of three cells, one word per cell.
  at $E317
GateSubTypeBlocks:
  rep #$20
  .a16
  lda #$D653
  ldx $0A
  cpx #$07
  beq @table
  at $E322
  lda #$D737
@table:
  at $E325
  sta a:$0002
  lda $0B
  and #$003F
  asl a
  asl a
  sta a:$0000
  asl a
  adc a:$0000
  clc
  adc a:$0002
  sta $27
  lda ($27)
  sta a:$0008
  lda $1A
  sta a:$0000
  lda $08
  sec
  sbc #$0010
  sta a:$0002
  cell $E34F
  at $E357
  inc $27
  inc $27
  lda ($27)
  sta a:$0008
  lda $08
  sta a:$0002
  cell $E365
  at $E36D
  inc $27
  inc $27
  lda ($27)
  sta a:$0008
  lda $08
  clc
  adc #$0010
  sta a:$0002
  cell $E37F
  at $E387
  inc $27
  inc $27
  lda ($27)
  sta a:$0008
  lda $1A
  clc
  adc #$0010
  sta a:$0000
  lda $08
  sec
  sbc #$0010
  sta a:$0002
  cell $E3A2
  at $E3AA
  inc $27
  inc $27
  lda ($27)
  sta a:$0008
  lda $08
  sta a:$0002
  cell $E3B8
  at $E3C0
  inc $27
  inc $27
  lda ($27)
  sta a:$0008
  lda $08
  clc
  adc #$0010
  sta a:$0002
  cell $E3D2
  at $E3DA
  sep #$20
  .a8
  rts

  at $E3DD
GateAlways:
  lda #$01
  rts

  at $E3E0
GateResetLong:
  lda #$01
  sta $1F6A
  rep #$10
  .i16
  ldx #$007F
@clear:
  at $E3EA
  stz $6B00,x
  dex
  bpl @clear
  at $E3F0
  sep #$10
  .i8
  ldx #$1F
@copy:
  at $E3F4
  lda f:$2F9FE0,x
  sta $6A00,x
  dex
  bpl @copy
  at $E3FE
  stz $1F6D
  stz $1F6E
  inc $1F6C
  rtl

; ---- T6 slot 6: the passage that walks the player through ----
  pad_to $E439
  at $E439
Passage:
  ldx $01
  at $E43B
  jsr (PassageStates,x)
  at $E43E
  lda $01
  cmp #$0A
  beq PassageDelete
  at $E444
  jsl B02_WIDE_WINDOW
  at $E448
  bcc @done
  at $E44A
  jml B02_DELETE_LINK
@done:
  at $E44E
  rtl

  at $E44F
PassageDelete:
  jml B02_DELETE
PassageStates:
  .word PassageSetUp, PassageTrigger, PassageTaken, PassageWalk
  .word PassageBack, PassageDelete, PassageWait, PassageCamera

  at $E463
PassageSetUp:
  lda #$0E
  sta $01
  rep #$20
  .a16
  lda $05
  sta $1A
  lda #$D7F7
  sta $20
  lda #$00B4
  sta $1E
  sep #$20
  .a8
  rts

  at $E47A
PassageTrigger:
  lda $09DA
  cmp #$58
  beq @done
  at $E481
  lda $0A7D
  bit #$10
  bne @done
  at $E488
  lda $0A08
  beq @test
  at $E48D
  lda $0A43
  beq @done
@test:
  at $E492
  rep #$10
  .i16
  ldx #$09D8
  jsl B04_OVERLAP
  at $E49B
  sep #$10
  .i8
  bcs @contact
@done:
  at $E49F
  rts
@contact:
  at $E4A0
  jsl B04_PLAYER_HOLD
  at $E4A4
  rep #$20
  .a16
  lda $09F2
  sta $1C
  rep #$10
  .i16
  clc
  lda $0A0B
  adc #$0100
  tay
  jsl B01_COLOURS
  at $E4B9
  sep #$30
  .a8
  .i8
  lda #$01
  tsb $09E6
  sta $1F25
  sta $1F26
  sta $1F28
  sta $1F29
  sta $1F2A
  sta $1F27
  jsl B04_CLEAR_MAIN1
  at $E4D6
  jsl B04_CLEAR_MAIN3
  at $E4DA
  jsl B04_CLEAR_MAIN2
  at $E4DE
  lda $0A0B
  cmp #$06
  bne @in_use
  at $E4E5
  stz $0A30
  stz $0A33
@in_use:
  at $E4EB
  lda #$FF
  sta $00
  lda #$04
  sta $01
  rts

  at $E4F4
PassageTaken:
  jsl B04_PLAYER_BACK
  at $E4F8
  jsl B04_PLAYER_D19E
  at $E4FC
  lda #$06
  sta $01
  rep #$20
  .a16
  lda #$0074
  sta $09F2
  clc
  lda $1A
  adc #$0008
  sta $1E70
  sta $1E6E
  sep #$20
  .a8
  rts

  at $E517
PassageWalk:
  phd
  pea $09D8
  pld
  jsl B02_MOVE_X
  at $E520
  pld
  rep #$20
  .a16
  lda $1E5D
  cmp $1E70
  sep #$20
  .a8
  bne @done
  at $E52D
  lda #$08
  sta $01
  rep #$20
  .a16
  clc
  lda $1A
  adc #$0010
  sta $05
  sep #$20
  .a8
  jsl B04_PLAYER_D1B9
  at $E541
  jsl B04_HOLD_PLAYER
@done:
  at $E545
  rts

  at $E546
PassageBack:
  jsl B04_FREE_PLAYER
  at $E54A
  stz $1F25
  stz $1F26
  stz $1F27
  stz $1F29
  stz $1F28
  stz $1F2A
  rep #$20
  .a16
  lda $1C
  sta $09F2
  clc
  lda $05
  adc #$0400
  sta $05
  sep #$20
  .a8
  stz $1F45
  stz $1F64
  stz $1F35
  lda #$04
  trb $0A7D
  lda $0B
  bne @last
  at $E57F
  inc $0B
  lda #$02
  sta $01
  rep #$20
  .a16
  clc
  lda $1A
  adc #$0100
  sta $1A
  sta $05
  sep #$20
  .a8
  rts
@last:
  at $E594
  lda #$0A
  sta $01
  lda #$01
  sta $1F53
  rts

  at $E59E
PassageWait:
  rep #$20
  .a16
  dec $1E
  sep #$20
  .a8
  bne @done
  at $E5A6
  phd
  pea $09D8
  pld
  lda #$52
  jsl B04_ANIM_START
  at $E5B1
  pld
  lda #$04
  sta $0A42
  stz $0A7D
  lda #$04
  sta $01
@done:
  at $E5BE
  rts

  at $E5BF
PassageCamera:
  rep #$20
  .a16
  lda $1E5D
  cmp #$1400
  sep #$20
  .a8
  bcc @done
  at $E5CB
  lda #$01
  sta $1F53
  lda #$0A
  sta $01
@done:
  at $E5D4
  rts

; ---- Window effects ----
  pad_to $E5E0
  at $E5E0
WindowStart:
  lda $1F56
  beq @first
  at $E5E5
  jml B02_DELETE_LINK
@first:
  at $E5E9
  lda #$01
  sta $1F56
  stz $2F
  rep #$30
  .a16
  .i16
  phb
  ldx #$D7FB
  ldy #$08ED
  lda #$000D
  mvn #$06, #$00
  at $E5FF
  plb
  ldx #$00FE
@clear:
  at $E603
  lda #$FFFF
  sta f:$7FE000,x
  sta f:$7FE200,x
  lda #$0000
  sta f:$7FE100,x
  sta f:$7FE300,x
  dex
  dex
  bpl @clear
  at $E61D
  lda $0B
  and #$00FF
  asl a
  asl a
  tax
  lda $D825,x
  sta $28
  lda $D827,x
  sta $2A
  sec
  sbc $1EA0
  sta $2D
  lda #$4FDE
  sta $0300
  sep #$30
  .a8
  .i8
  lda $1F18
  sta $2C
  lda #$02
  sta $01
  at $E646
  rtl

  at $E647
WindowOpen:
  stz $08ED
  stz $08F4
  lda #$02
  sta $212E
  sta $1FA9
  lda #$FF
  sta $2126
  stz $2127
  stz $26
  lda #$FF
  sta $27
  lda #$04
  sta $01
  at $E667
  rtl

  pad_to $E69D
  at $E69D
Oscillator:
  sep #$20
  .a8
  lda $09FF
  and #$7F
  beq @done
  at $E6A6
  clc
  lda $26
  adc $27
  sta $26
  lda $26
  cmp #$80
  bcc @low
  at $E6B3
  cmp #$A0
  bcs @done
  bra @turn
@low:
  at $E6B9
  cmp #$60
  bpl @done
@turn:
  at $E6BD
  lda $27
  eor #$FF
  inc a
  sta $27
@done:
  at $E6C4
  rts

  pad_to $E6C9
  at $E6C9
ColourWindow:
  lda $2F
  cmp #$03
  beq @on
  at $E6CF
  inc $2F
  rts
@on:
  at $E6D2
  lda #$20
  sta a:$00C5
  stz a:$00C6
  stz a:$00C8
  lda a:$00C9
  and #$03
  ora #$82
  sta a:$00C9
  lda a:$00CA
  ora #$23
  sta a:$00CA
  at $E6EF
  rts

  pad_to $E73F
  at $E73F
WindowResetLong:
  jsr WindowReset
  at $E742
  rtl

  at $E743
WindowReset:
  stz $08ED
  stz $08F4
  stz a:$00C5
  stz a:$00C6
  stz a:$00C8
  lda #$F0
  trb a:$00C9
  stz $2127
  lda #$FF
  sta $2126
  lda #$17
  sta $212E
  sta $1FA9
  lda #$13
  sta $212F
  sta $1FAA
  lda #$80
  trb $1F3F
  rts

  pad_to $E7D8
  at $E7D8
WindowShape:
  php
  phb
  lda #$00
  rep #$30
  .a16
  .i16
  lda $09CC
  bit #$0001
  bne @odd
  at $E7E6
  ldx #$D809
  ldy #$095C
  lda #$000D
  mvn #$06, #$00
  at $E7F2
  sep #$30
  .a8
  .i8
  lda $2D
  asl a
  tay
  ldx #$00
@even_line:
  at $E7FA
  lda $6800,y
  sta f:$7FE000,x
  lda $6900,y
  sta f:$7FE100,x
  inx
  dey
  cpx $2D
  bne @even_line
  at $E80E
  bra @done
@odd:
  .a16
  .i16
  at $E810
  rep #$30
  ldx #$D817
  ldy #$095C
  lda #$0007
  mvn #$06, #$00
  at $E81E
  sep #$30
  .a8
  .i8
  lda $2D
  asl a
  tay
  ldx #$00
@odd_line:
  at $E826
  lda $6800,y
  sta f:$7FE200,x
  lda $6900,y
  sta f:$7FE300,x
  inx
  dey
  cpx $2D
  bne @odd_line
@done:
  at $E83A
  plb
  plp
  rts
