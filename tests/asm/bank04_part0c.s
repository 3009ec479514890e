; Bank $04 $E000-$E85A as the object handlers run it: the position hand-off of the
; type-$21 object, the tree of main-list type $31 (the contact-triggered rising solid),
; the colour-addition effect of handler table T3b slot 16, and the root, shared states,
; initialisers and bodies of the slot-43 object of handler table T1 up to the fall of
; its variant 2 (which runs on to $E859). Code that is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B00_TASK      = $00B5A5         ; start the effect task, set bit 2 of $1F5D
B02_TERRAIN_W = $02C411         ; stamp pattern A at $002C/$002E into the terrain map
B02_ONSCREEN  = $02D636         ; on-screen test, writes +$0E
B02_STEP_XY   = $02D78E         ; X += X speed, Y -= Y speed
B02_STEP_X    = $02D7F3         ; X += X speed
B02_STEP_Y    = $02D812         ; Y -= Y speed
B02_FREE3     = $02D8DE         ; free record of the third main-list part (16-bit index)
B02_DELETE_LK = $02D917         ; delete with link
B02_DELETE    = $02D933         ; delete the record
B02_MODE      = $02DB3F         ; interaction dispatcher on +$33
B02_SHARED    = $02DDF6         ; shared per-frame routine of state $0A
B02_PARAMS    = $02E15C         ; initialise from the type's parameter row
B04_ANIM_STEP = $04B94A         ; advance the animation stream
B04_ANIM      = $04B967         ; start stream A of the animation set +$16
B04_SOLID     = $04BFAE         ; solid-object test: bit 0 of +$2C = contact
B04_CARRY     = $04C07F         ; move the player with the object
B04_TERRAIN   = $04C0F7         ; terrain collision, result in +$2B
B04_CONTACT   = $04CB31         ; contact check: Z clear = contact
B04_SHOT      = $04CB74         ; shot check
B04_SAME_TYPE = $04D3E8         ; Y = 2 x the other records of this type
B04_EFFECT    = $04D6E0         ; sound $23 and the standard effect
CLONE         = $E9C8           ; clone spawner of the faller (next window)

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $E034

; ---- $E034: position hand-off to the terrain-map writer ----
  at $E034
  .a8
  .i8
HandOff:
  rep #$20
  .a16
  clc
  lda $05
  adc #$FFD8
  sta a:$002C
  lda $08
  clc
  adc #$FFE8
  sta a:$002E
  lda #$0002
  sep #$20
  .a8
  ; two bytes here whose instructions the description does not give
  nop
  nop
  at $E04F
  jsl B02_TERRAIN_W
  at $E053
  rts

; ==== main-list type $31: contact-triggered rising solid ====

; ---- $E054: root ----
  at $E054
Root31:
  ldx $01
  at $E056
  jsr ($E05A,x)
  at $E059
  rtl
  at $E05A
  .word Init31, Active31, Delete31, Back31a, Back31b, Shared31

; ---- $E066: initialise ----
  at $E066
Init31:
  jsl B02_PARAMS
  at $E06A
  lda #$06
  sta $12
  lda #$02
  sta $01
  stz $02
  lda $0B
  asl a
  tay
  rep #$20
  .a16
  lda $C532,y
  sta $05
  stz $1C
  stz $1A
  lda #$C51E
  sta $20
  lda $08
  sta $35
  sep #$20
  .a8
  stz $1F
  stz $1E
  stz $37
  at $E094
  jsr Create16
  at $E097
  lda $1FC0
  and #$40
  bne @waits
  at $E09E
  lda #$00
  at $E0A0
  jsl B04_ANIM
  at $E0A4
  lda #$06
  sta $02
  at $E0A8
  rts
@waits:
  at $E0A9
  lda #$01
  at $E0AB
  jsl B04_ANIM
  at $E0AF
  rts

; ---- $E0B0, $E0B6: back to active ----
  at $E0B0
Back31a:
  lda #$02
  sta $01
  bra Active31
  at $E0B6
Back31b:
  lda #$02
  sta $01
  bra Active31

; ---- $E0BC: state $0A ----
  at $E0BC
Shared31:
  jsl B02_SHARED
  at $E0C0
  rts

; ---- $E0C1: active ----
  at $E0C1
Active31:
  jsl B02_ONSCREEN
  at $E0C5
  ldx $02
  at $E0C7
  jsr ($E0D6,x)
  at $E0CA
  jsl B04_ANIM_STEP
  at $E0CE
  rts

  pad_to $E0D6
  at $E0D6
  .word Wait31, Countdown31, Rise31, Rest31

; ---- $E0DE: delete ----
  at $E0DE
Delete31:
  lda $02
  bne @clear
@clear:
  at $E0E2
  stz $3E
  at $E0E4
  jsl B02_DELETE_LK
  at $E0E8
  rts

; ---- $E0E9: sub-state 0, wait for contact ----
  at $E0E9
Wait31:
  jsr TwoSetTest
  at $E0EC
  bne @done
  at $E0EE
  lda #$02
  sta $02
  lda #$02
  at $E0F4
  jsl B04_ANIM
  at $E0F8
  lda #$60
  sta $34
  at $E0FC
  jsl B04_CARRY
@done:
  at $E100
  rts

; ---- $E101: sub-state 2, contact countdown ----
  at $E101
Countdown31:
  dec $34
  beq @rise
  at $E105
  jsl B04_CARRY
  at $E109
  lda #$80
  sta $2C
  at $E10D
  jsl B04_SOLID
  at $E111
  lda $2C
  lsr a
  bcc @lost
  at $E116
  rts
@lost:
  at $E117
  stz $02
  lda #$01
  at $E11B
  jsl B04_ANIM
  at $E11F
  rts
@rise:
  at $E120
  rep #$20
  .a16
  lda #$0180
  sta $1C
  sep #$20
  .a8
  lda #$04
  sta $02
  at $E12D
  jsr TwoSetTest
  at $E130
  bne Move31
  at $E132
  jsl B04_CARRY
  at $E136
  rts

; ---- $E137: sub-state 4, rise ----
  at $E137
Rise31:
  rep #$20
  .a16
  lda $35
  sec
  sbc $08
  sec
  sbc #$033A
  sep #$20
  .a8
  bpl Top31
  at $E146
  jsr TwoSetTest
  at $E149
  bne Move31
  at $E14B
  jsl B04_CARRY
Move31:
  at $E14F
  jsl B02_STEP_XY
  at $E153
  rts
Top31:
  at $E154
  lda #$00
  at $E156
  jsl B04_ANIM
  at $E15A
  lda #$06
  sta $02
  at $E15E
  jsr TwoSetTest
  at $E161
  bne @done
  at $E163
  jsl B04_CARRY
@done:
  at $E167
  rts

; ---- $E168: sub-state 6, rest ----
  at $E168
Rest31:
  jsr TwoSetTest
  at $E16B
  bne @done
  at $E16D
  jsl B04_CARRY
@done:
  at $E171
  rts

; ---- $E172: the type-$16 record at this object ----
  at $E172
Create16:
  rep #$10
  .i16
  at $E174
  jsl B02_FREE3
  at $E178
  bne @done
  at $E17A
  inc a:$0000,x
  lda #$16
  sta a:$000A,x
  lda $18
  sta a:$0018,x
  lda $16
  sta a:$0016,x
  lda $11
  sta a:$0011,x
  stz a:$000B,x
  rep #$20
  .a16
  lda $05
  sta a:$0005,x
  lda $08
  sta a:$0008,x
  tdc
  sta a:$003E,x
@done:
  at $E1A4
  sep #$30
  .a8
  .i8
  at $E1A6
  rts

; ---- $E1A7: swap the collision set ----
  at $E1A7
SwapSet:
  lda $37
  rep #$20
  .a16
  beq @second
  at $E1AD
  lda #$C51E
  bra @store
@second:
  at $E1B2
  lda #$C528
@store:
  at $E1B5
  sta $20
  sep #$20
  .a8
  lda $37
  eor #$01
  sta $37
  at $E1BF
  rts

; ---- $E1C0: contact with either collision set ----
  at $E1C0
TwoSetTest:
  lda #$80
  sta $2C
  at $E1C4
  jsl B04_SOLID
  at $E1C8
  lda $2C
  lsr a
  bcc @other
  at $E1CD
  bra @contact
@other:
  at $E1CF
  jsr SwapSet
  at $E1D2
  lda #$80
  sta $2C
  at $E1D6
  jsl B04_SOLID
  at $E1DA
  lda $2C
  lsr a
  bcc @none
@contact:
  at $E1DF
  lda #$00
  at $E1E1
  rts
@none:
  at $E1E2
  lda #$01
  at $E1E4
  rts

; ==== handler table T3b slot 16: colour-addition effect ====

; ---- $E1E5: root ----
  at $E1E5
RootFx:
  sep #$30
  ldx $01
  at $E1E9
  jmp ($E1F0,x)
  at $E1EC
FxGone:
  jml B02_DELETE_LK
  at $E1F0
  .word InitFx, SubFx, EndFx

; ---- $E1F6: state 0 ----
  at $E1F6
InitFx:
  jsl B04_SAME_TYPE
  at $E1FA
  tya
  bne FxGone
  at $E1FD
  jsr Rectangle
  at $E200
  bcs FxGone
  at $E202
  lda #$02
  sta $01
  stz $02
  lda #$02
  sta a:$00C9
  sta $2130
  lda #$3F
  sta a:$00CA
  sta $2131
  lda #$13
  sta a:$00C1
  sta $212C
  stz a:$00C2
  stz $212D
  lda #$09
  sta a:$00CE
  sta $2109
  lda #$20
  sta $03
  stz $1E
  rep #$20
  .a16
  stz a:$00BF
  stz a:$00BD
  stz $05
  stz $08
  lda #$0421
  sta $0302
  sta $0304
  sta $0306
  sep #$20
  .a8
  at $E24E
  rtl

; ---- $E24F: state 4 ----
  at $E24F
EndFx:
  lda #$13
  sta a:$00C1
  sta $212C
  stz a:$00C2
  stz $212D
  lda #$08
  sta a:$00CE
  sta $2109
  stz $2130
  stz a:$00C9
  stz $2131
  stz a:$00CA
  stz $1F60
  at $E274
  jml B02_DELETE_LK

; ---- $E278: state 2 ----
  at $E278
SubFx:
  ldx $02
  at $E27A
  jmp ($E27D,x)
  at $E27D
  .word TaskOne, TaskWait, TaskWait, Wait32, Brighten, Hold, Darken

; ---- $E28B: sub-state 0 ----
  at $E28B
TaskOne:
  lda a:$0040
  bne @done
  at $E290
  lda #$02
  sta $1F19
  at $E295
  jsl B00_TASK
  at $E299
  lda #$64
  sta $1F60
  lda #$02
  sta $02
@done:
  at $E2A2
  rtl

; ---- $E2A3: sub-states 2 and 4 ----
  at $E2A3
TaskWait:
  lda $1F5D
  and #$04
  bne @done
  at $E2AA
  inc $02
  inc $02
  inc $1F19
  lda $1F19
  cmp #$04
  bcs @done
  at $E2B8
  jsl B00_TASK
@done:
  at $E2BC
  rtl

; ---- $E2BD: sub-state 6 ----
  at $E2BD
Wait32:
  dec $03
  bne @done
  at $E2C1
  lda #$04
  sta a:$00C2
  sta $212D
  lda #$08
  sta $02
@done:
  at $E2CD
  rtl

; ---- $E2CE: sub-state 8, brighten ----
  at $E2CE
Brighten:
  rep #$20
  .a16
  clc
  lda $0302
  adc #$0421
  sta $0302
  lda $1E
  and #$00FF
  cmp #$0004
  bcc @count
  at $E2E4
  clc
  lda $0304
  adc #$0421
  sta $0304
  lda $1E
  and #$00FF
  cmp #$0005
  bcc @count
  at $E2F8
  clc
  lda $0306
  adc #$0421
  sta $0306
@count:
  at $E302
  sep #$20
  .a8
  inc $1E
  lda $1E
  cmp #$0C
  bne @drift
  at $E30C
  lda #$0A
  sta $02
  ; two bytes here whose instructions the description does not give
  nop
  nop
@drift:
  at $E312
  jsr Drift
  at $E315
  rtl

; ---- $E316: sub-state $0A, hold ----
  at $E316
Hold:
  jsr Rectangle
  at $E319
  bcc @drift
  at $E31B
  lda #$10
  sta $03
  lda #$0C
  sta $02
@drift:
  at $E323
  jsr Drift
  at $E326
  rtl

; ---- $E327: sub-state $0C, darken ----
  at $E327
Darken:
  rep #$20
  .a16
  lda $0302
  cmp #$0421
  beq @second
  at $E331
  sec
  sbc #$0421
  sta $0302
@second:
  at $E338
  lda $0304
  cmp #$0421
  beq @third
  at $E340
  sec
  sbc #$0421
  sta $0304
@third:
  at $E347
  lda $0306
  cmp #$0421
  beq @count
  at $E34F
  sec
  sbc #$0421
  sta $0306
@count:
  at $E356
  sep #$20
  .a8
  dec $03
  bne @drift
  at $E35C
  lda #$04
  sta $01
  stz $02
@drift:
  at $E362
  jsr Drift
  at $E365
  rtl

; ---- $E366: camera rectangle test: carry clear inside ----
  at $E366
Rectangle:
  php
  rep #$20
  .a16
  lda $1E5D
  cmp #$0A00
  bcc @outside
  at $E371
  cmp #$0F80
  bcs @outside
  at $E376
  cmp #$0E00
  bcs @right
  at $E37B
  lda $1E60
  cmp #$0AC0
  bcs @outside
  at $E383
  bra @inside
@right:
  at $E385
  lda $1E60
  cmp #$0880
  bcs @outside
@inside:
  at $E38D
  plp
  clc
  rts
@outside:
  at $E390
  plp
  sec
  rts

; ---- $E393: offset drift step ----
  at $E393
Drift:
  php
  rep #$20
  .a16
  sec
  lda $1E5D
  sbc $1E7A
  sta a:$0000
  lda a:$00BD
  sec
  sbc #$0002
  clc
  adc a:$0000
  sta a:$00BD
  ; two bytes here whose instructions the description does not give
  nop
  nop
  plp
  .a8
  at $E3B1
  rts

; ==== handler table T1 slot 43: root and shared states ====

  pad_to $E3B3

; ---- $E3B3: root ----
  at $E3B3
Root43:
  ldx $01
  at $E3B5
  jmp ($E3B8,x)
  at $E3B8
  .word InitDispatch, BodyDispatch, $E9A9, Wait43, Back43, Shared43

; ---- $E3C4: state 6 ----
  at $E3C4
Wait43:
  lda $33
  bmi @mode
  at $E3C8
  dec $30
  bne Body43
@mode:
  at $E3CC
  jml B02_MODE

; ---- $E3D0: state 8 ----
  at $E3D0
Back43:
  lda #$02
  sta $01
  bra Body43

; ---- $E3D6: state $0A ----
  at $E3D6
Shared43:
  jsl B02_SHARED
  at $E3DA
  lda $01
  cmp #$04
  beq Effect43
  at $E3E0
  rtl
Body43:
  at $E3E1
  jmp BodyDispatch
Effect43:
  at $E3E4
  jml B04_EFFECT

; ---- $E3E8: initialiser dispatch ----
  at $E3E8
InitDispatch:
  ldx $0B
  at $E3EA
  jmp ($E3ED,x)
  at $E3ED
  .word Init0, Init1, Init2, Init3, Init4

; ---- $E3F7: variant 0 initialiser ----
  at $E3F7
Init0:
  lda #$40
  tsb $00
  lda #$02
  sta $01
  lda #$DF
  sta $20
  lda #$F0
  sta $21
  lda #$08
  sta $26
  sta $27
  lda #$0D
  sta $28
  stz $36
  stz $3D
  stz $34
  lda #$0F
  jsl B04_ANIM
  at $E41D
  rtl

; ---- $E41E: variant 1 initialiser ----
  at $E41E
Init1:
  lda $11
  bit #$40
  rep #$20
  .a16
  beq @left
  at $E426
  lda #$0024
  bra @move
@left:
  at $E42B
  lda #$FFDC
@move:
  at $E42E
  clc
  adc $05
  sta $05
  lda #$FFF8
  clc
  adc $08
  sta $08
  sep #$20
  .a8
  lda #$02
  sta $01
  lda #$08
  sta $26
  sta $27
  lda #$02
  sta $28
  lda #$E3
  sta $20
  lda #$F0
  sta $21
  lda #$0A
  jml B04_ANIM

; ---- $E459: variant 2 initialiser ----
  at $E459
Init2:
  rep #$10
  .i16
  ldx $38
  lda a:$003C,x
  sta $3C
  dec a
  asl a
  tay
  sep #$10
  .i8
  lda $11
  and #$40
  beq @offset
  at $E46D
  tya
  clc
  adc #$06
  tay
@offset:
  at $E472
  rep #$20
  .a16
  clc
  lda $05
  adc $F12B,y
  sta $05
  clc
  lda $08
  adc $F137,y
  sta $08
  sep #$20
  .a8
  lda #$02
  sta $01
  lda #$04
  sta $12
  lda #$01
  sta $26
  sta $27
  lda #$02
  sta $28
  lda $3C
  cmp #$01
  bne @other
  at $E49E
  lda #$F7
  sta $20
  lda #$F0
  sta $21
  lda #$0B
  bra @start
@other:
  at $E4AA
  lda #$01
  sta $20
  lda #$F1
  sta $21
  lda $3C
  cmp #$03
  bne @stream
  at $E4B8
  lda $11
  eor #$40
  sta $11
@stream:
  at $E4BE
  lda #$0C
@start:
  at $E4C0
  jml B04_ANIM

; ---- $E4C4: variant 3 initialiser ----
  at $E4C4
Init3:
  lda $37
  asl a
  tax
  lda $F143,x
  clc
  adc $05
  sta $05
  lda $F144,x
  clc
  adc $08
  sta $08
  rep #$20
  .a16
  lda #$F115
  sta $20
  stz $1A
  stz $1C
  sep #$20
  .a8
  lda $37
  and #$02
  beq @left
  at $E4EB
  lda #$02
  bra @speed
@left:
  at $E4EF
  lda #$FE
@speed:
  at $E4F1
  sta $1B
  lda #$01
  sta $3D
  lda #$02
  sta $01
  lda #$02
  sta $28
  stz $30
  lda #$08
  sta $26
  lda #$01
  sta $27
  lda #$11
  jml B04_ANIM

; ---- $E50F: variant 4 initialiser ----
  at $E50F
Init4:
  lda $37
  asl a
  tax
  lda $F14B,x
  clc
  adc $05
  sta $05
  lda $F14C,x
  clc
  adc $08
  sta $08
  ldx $37
  lda $F153,x
  sta $3A
  asl a
  asl a
  rep #$20
  .a16
  tax
  lda $E18E,x
  sta $1A
  lda $E190,x
  sta $1C
  lda #$F115
  sta $20
  sep #$20
  .a8
  lda #$3C
  sta $36
  lda #$02
  sta $3D
  lda #$02
  sta $01
  lda #$02
  sta $28
  stz $30
  lda #$0E
  sta $26
  sta $27
  ; one byte here whose instruction the description does not give
  nop
  lda #$12
  jml B04_ANIM

; ---- $E55F: body dispatch ----
  at $E55F
BodyDispatch:
  ldx $0B
  at $E561
  jmp ($E564,x)
  at $E564
  .word Body0, Body1, Body2, $E8C6, $E922

; ==== slot 43, variant 0 ====

; ---- $E56E: body ----
  at $E56E
Body0:
  lda $1F54
  cmp #$04
  bne @run
  at $E575
  sta $01
  rtl
@run:
  at $E578
  lda #$08
  sta $26
  sta $27
  stz $30
  ldx $02
  at $E582
  jsr ($E595,x)
  at $E585
  jsl B02_ONSCREEN
  at $E589
  jsl B04_SHOT
  at $E58D
  jsl B04_CONTACT
  at $E591
  jml B04_ANIM_STEP
  at $E595
  .word Attached0, Path0

; ---- $E599: sub-state 0, attached ----
  at $E599
Attached0:
  rep #$10
  .i16
  ldx $38
  lda a:$0005,x
  sta $1F58
  lda a:$0006,x
  sta $06
  lda a:$0008,x
  sta $1F59
  lda a:$0009,x
  sta $09
  at $E5B3
  jsr Place0
  at $E5B6
  lda $1F55
  cmp #$06
  bne @done
  at $E5BD
  lda a:$000F,x
  and #$40
  beq @done
  at $E5C4
  lda #$01
  sta f:$7FCD91
  lda a:$0011,x
  ora #$2B
  sta $11
  lda #$02
  sta $02
  lda $34
  bne @stream
  at $E5D9
  lda a:$0027,x
  cmp #$08
  bpl @stream
  at $E5E0
  lda #$01
  sta $34
@stream:
  at $E5E4
  rep #$10
  clc
  lda $34
  adc #$11
  at $E5EB
  jsl B04_ANIM
@done:
  at $E5EF
  sep #$10
  .i8
  rts

; ---- $E5F2: sub-state 2, on the path ----
  at $E5F2
Path0:
  ldx $36
  lda $34
  bne @path1
  at $E5F8
  lda $F19B,x
  beq @end
  at $E5FD
  sta a:$0002
  lda $F1D0,x
  sta a:$0004
  bra @step
@path1:
  at $E608
  lda $F205,x
  beq @end
  at $E60D
  sta a:$0002
  lda $F276,x
  sta a:$0004
@step:
  at $E616
  inx
  stx $36
  bra @mirror
@end:
  at $E61B
  lda #$00
  sta f:$7FCD91
  sta $02
  sta $36
  lda $34
  clc
  adc #$0F
  jsl B04_ANIM
  at $E62E
  jmp Attached0
@mirror:
  at $E631
  lda $11
  and #$40
  beq @place
  at $E637
  lda a:$0002
  eor #$FF
  inc a
  sta a:$0002
@place:
  at $E640
  clc
  lda a:$0002
  adc $1F58
  sta $05
  clc
  lda a:$0004
  adc $1F59
  sta $08
  rts

; ---- $E653: place on the anchor (16-bit X = anchor) ----
  at $E653
  .i16
Place0:
  rep #$10
  stz a:$0001
  lda a:$000F,x
  and #$3F
  sta a:$0000
  ldy a:$0000
  lda $F187,y
  sta $12
  asl a:$0000
  ldy a:$0000
  lda $F15F,y
  sta a:$0002
  lda $F160,y
  sta a:$0004
  lda a:$0011,x
  inc a
  inc a
  sta $11
  and #$40
  beq @add
  at $E685
  lda a:$0002
  eor #$FF
  inc a
  sta a:$0002
@add:
  at $E68E
  clc
  lda a:$0002
  adc a:$0005,x
  sta $05
  clc
  lda a:$0004
  adc a:$0008,x
  sta $08
  rts

; ==== slot 43, variant 1 ====

; ---- $E6A1: body ----
  at $E6A1
  .i8
Body1:
  lda $1F54
  cmp #$04
  bne @run
  at $E6A8
  sta $01
  rtl
@run:
  at $E6AB
  ldx $02
  at $E6AD
  jsr ($E6BC,x)
  at $E6B0
  jsl B04_CONTACT
  at $E6B4
  jsl B02_ONSCREEN
  at $E6B8
  jml B04_ANIM_STEP
  at $E6BC
  .word Start1, Run1, Bend1, Rise1

; ---- $E6C4: sub-state 0, start ----
  at $E6C4
Start1:
  lda $11
  bit #$40
  rep #$20
  .a16
  beq @left
  at $E6CC
  lda #$0400
  bra @store
@left:
  at $E6D1
  lda #$FC00
@store:
  at $E6D4
  sta $1A
  stz $1C
  lda $05
  sta $34
  lda $08
  sta $3E
  sep #$20
  .a8
  lda #$02
  sta $02
  rts

; ---- $E6E7: sub-state 2, run ----
  at $E6E7
Run1:
  jsl B02_STEP_X
  at $E6EB
  jsl B04_TERRAIN
  at $E6EF
  lda $2B
  and #$03
  beq @bend
  at $E6F5
  bit #$02
  bne @wall1
  at $E6F9
  lda $F2E8
  sta $05
  bra @rise
@wall1:
  at $E700
  lda $F2E7
  sta $05
@rise:
  at $E705
  rep #$20
  .a16
  lda #$0400
  sta $1C
  lda #$F0ED
  sta $20
  sep #$20
  .a8
  lda #$0E
  jsl B04_ANIM
  at $E719
  lda #$06
  sta $02
  rts
@bend:
  at $E71E
  lda $37
  beq @done
  at $E722
  cmp #$03
  beq @done
  at $E726
  rep #$20
  .a16
  lda $34
  sec
  sbc $05
  bpl @dist
  at $E72F
  eor #$FFFF
  inc a
@dist:
  at $E733
  cmp #$0010
  sep #$20
  .a8
  bmi @done
  at $E73A
  lda #$04
  sta $02
  lda $37
  asl a
  tax
  rep #$20
  .a16
  lda $F11F,x
  sta $1C
  lda $08
  sta $3E
  sep #$20
  .a8
@done:
  at $E74F
  rts

; ---- $E750: sub-state 4, bend ----
  at $E750
Bend1:
  jsl B02_STEP_XY
  at $E754
  rep #$20
  .a16
  lda $3E
  sec
  sbc $08
  bpl @dist
  at $E75D
  eor #$FFFF
  inc a
@dist:
  at $E761
  cmp #$0018
  sep #$20
  .a8
  bmi @done
  at $E768
  stz $37
  lda #$02
  sta $02
  rep #$20
  .a16
  stz $1C
  sep #$20
  .a8
@done:
  at $E774
  rts

; ---- $E775: sub-state 6, rise ----
  at $E775
Rise1:
  jsl B02_STEP_Y
  at $E779
  lda $0E
  bne @done
  at $E77D
  lda #$04
  sta $01
@done:
  at $E781
  rts

; ==== slot 43, variant 2 ====

; ---- $E782: body ----
  at $E782
Body2:
  sep #$20
  lda $1F54
  cmp #$04
  bne @run
  at $E78B
  sta $01
  rtl
@run:
  at $E78E
  ldx $02
  at $E790
  jsr ($E79F,x)
  at $E793
  jsl B04_CONTACT
  at $E797
  jsl B02_ONSCREEN
  at $E79B
  jml B04_ANIM_STEP
  at $E79F
  .word FallSpeeds, Fall, $E85A, $E877, $E89C, $E8B7

; ---- $E7AB: sub-state 0, fall speeds ----
  at $E7AB
FallSpeeds:
  rep #$20
  .a16
  lda #$FC00
  sta $1C
  stz $1A
  sep #$20
  .a8
  lda $3C
  cmp #$01
  beq @done
  at $E7BC
  lda $11
  and #$40
  bne @right
  at $E7C2
  rep #$20
  .a16
  lda #$FC00
  sta $1A
  sep #$20
  .a8
  bra @done
@right:
  at $E7CD
  rep #$20
  .a16
  lda #$0400
  sta $1A
  sep #$20
  .a8
@done:
  at $E7D6
  lda #$02
  sta $02
  rts

; ---- $E7DB: sub-state 2, fall ----
  at $E7DB
Fall:
  sep #$20
  jsl B02_STEP_XY
  at $E7E1
  jsl B04_TERRAIN
  at $E7E5
  lda $2B
  bit #$03
  bne @wall
  at $E7EB
  bit #$04
  bne @floor
  at $E7EF
  bra @done
@wall:
  at $E7F1
  bit #$02
  bne @wall1
  at $E7F5
  lda $F2E8
  sta $05
  bra @climb
@wall1:
  at $E7FC
  lda $F2E7
  sta $05
@climb:
  at $E801
  lda #$08
  sta $02
  rts
@floor:
  at $E806
  lda $3C
  cmp #$01
  beq @split
  at $E80C
  lda $11
  bit #$40
  rep #$20
  .a16
  beq @left
  at $E814
  lda #$0400
  bra @crawl
@left:
  at $E819
  lda #$FC00
@crawl:
  at $E81C
  sta $1A
  stz $1C
  sep #$20
  .a8
  lda #$04
  sta $02
  rts
@split:
  at $E827
  rep #$20
  .a16
  lda #$0400
  sta $1A
  stz $1C
  sep #$20
  .a8
  lda $11
  and #$40
  bne @clone1
  at $E838
  lda #$40
  tsb $11
@clone1:
  at $E83C
  jsr CLONE
  at $E83F
  rep #$20
  .a16
  lda #$FC00
  sta $1A
  sep #$20
  .a8
  lda $11
  and #$40
  beq @clone2
  at $E84E
  lda #$40
  trb $11
@clone2:
  at $E852
  jsr CLONE
  at $E855
  lda #$04
  sta $01
@done:
  at $E859
  rts
