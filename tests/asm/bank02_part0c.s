; Bank $02 $E000-$E7FF as the game runs it: the colour step and its two fixed fades,
; the timed sequence, the handler of main-object type $01, the record set-up from the
; type's parameter row, the facing test, the small shared tests and spawns, the handler
; tree of main-object type $33 and the handler of small-object type $1D. Every routine
; runs on the record at D; tables and work RAM are read through the data bank. Code that
; is not ours stays $DB (STP). The routines known only by their effects ($E13F, $E24B,
; $E408, $E482, $E514, $E549, $E572, $E63A, $E65E) are written in their plainest form,
; since the routines around them call or branch into them.

.p816
.smart -

.segment "CODE"
.org $8000

B00_SOUND_SET   = $0084BC       ; sound-set loader
B01_REQUEST     = $01802B       ; request ring entry, code A
B02_STAMP       = $02C411       ; block pattern A into the terrain map
B02_WIDE_TEST   = $02D58A       ; wide on-screen test, carry set = outside
B02_ON_SCREEN   = $02D636       ; standard on-screen test
B02_MOVE_ACCEL  = $02D7C2       ; motion step with accelerations
B02_FREE_SMALL  = $02D859       ; free record of the small object list
B02_DELETE      = $02D928       ; delete the record at D
B02_CREATE      = $02D96D       ; one record from the spawn table
B02_RANGE_X     = $02DA99       ; horizontal range test, range in Y
B02_RANGE_Y     = $02DAB8       ; vertical range test, range in Y
B02_INTERACT    = $02DB3F       ; interaction dispatcher
B02_LARGE_STEP  = $02DDF6       ; large-object per-frame routine
B04_ANIM_STEP   = $04B94A       ; animation step
B04_ANIM_START  = $04B967       ; start animation A of the set +$16
B04_RANDOM      = $04BE35       ; pseudo-random generator, seed $09D6/$09D7
B04_PROBE       = $04BE4F       ; terrain probe at +$29/+$2A
B04_COLLIDE     = $04C0F7       ; terrain collision, contact bits in +$2B
B04_SHOT_CHECK  = $04CB74       ; shot-versus-object check
B04_CONTACT     = $04CB31       ; contact check with the player
B04_PLAYER_REQ  = $04D1CA       ; player request
B04_PLAYER_REQ2 = $04D1EF       ; player request (sub-state $1E)
B04_TO_PLAYER   = $04D308       ; direction to the player
B04_CAMERA_H    = $04D577       ; camera bytes, horizontal set
B04_CAMERA_V    = $04D599       ; camera bytes, vertical set
B3F_CLOSING     = $3FE1C9       ; one step of the closing sequence

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $E016

; ---- colour step: one unit per component toward the target table ----
  at $E016
ColourStep:
  .a8
  .i16
  php
  rep #$20
  .a16
  stz a:$000A
  ldy a:$0008
@colour:
  stz a:$0000
  lda f:$7FC940,x
  cmp a:$0300,x
  bne @differs
  inc a:$000A
  jmp @next
@differs:
  sta a:$0002
  and #$001F
  sta a:$0004
  lda a:$0300,x
  sta a:$0006
  and #$001F
  cmp a:$0004
  beq @red
  bcc @red_up
  dec a
  bra @red
@red_up:
  inc a
@red:
  sta a:$0000
  lda a:$0002
  and #$03E0
  sta a:$0004
  lda a:$0006
  and #$03E0
  cmp a:$0004
  beq @green
  bcc @green_up
  sec
  sbc #$0020
  bra @green
@green_up:
  clc
  adc #$0020
@green:
  ora a:$0000
  sta a:$0000
  lda a:$0002
  and #$7C00
  sta a:$0004
  lda a:$0006
  and #$7C00
  cmp a:$0004
  beq @blue
  bcc @blue_up
  sec
  sbc #$0400
  bra @blue
@blue_up:
  clc
  adc #$0400
@blue:
  ora a:$0000
  sta a:$0300,x
@next:
  inx
  inx
  dey
  beq @done
  jmp @colour
@done:
  sep #$20
  .a8
  lda #$01
  sta a:$00A1
  lda a:$0008
  cmp a:$000A
  bne @moved
  plp
  clc
  rtl
@moved:
  plp
  sec
  rtl

; ---- timed sequence: start ----
  at $E0BA
SequenceStart:
  .a8
  .i8
  sep #$30
  stz a:$00CB
  stz a:$00CC
  stz a:$00CD
  stz $34
  inc $3A
  inc $3A
  lda #$3C
  sta $39
  stz $1F1F
  stz $1F20
  at $E0D5
  jsl B04_PLAYER_REQ
  at $E0D9
  lda #$7F
  sta $1F4F
  lda $38
  tsb $11
  at $E0E2
SequenceOnScreen:
  jml B02_ON_SCREEN

; ---- timed sequence: step ----
  at $E0E6
SequenceStep:
  lda $39
  beq @closing
  at $E0EA
  dec $39
  bra SequenceOnScreen
  at $E0EE
@closing:
  jsl B3F_CLOSING
  at $E0F2
  lda $34
  bpl @done
  at $E0F6
  inc $3A
  inc $3A
  at $E0FA
@done:
  rtl

; ---- pair count of $1FBB-$1FCA ----
  at $E0FB
PairCount:
  ldx #$0E
  ldy #$00
@pair:
  lda $1FBB,x
  ora $1FBC,x
  beq @clear
  iny
@clear:
  dex
  dex
  bpl @pair
  tya
  rtl

; ---- main-object type $01 ----
  at $E10E
Type01:
  lda a:$0040
  bne @busy
  at $E113
  jsl B04_PLAYER_REQ2
  at $E117
  jml B02_DELETE
  at $E11B
@busy:
  jml B04_PLAYER_REQ

; ---- circular step of a 5-bit value toward a target ----
  at $E11F
CircleStep:
  php
  sep #$20
  lda a:$0000
  sec
  sbc a:$0002
  bit #$0F
  beq @up
  bit #$10
  bne @down
@up:
  lda a:$0002
  inc a
  bra @wrap
@down:
  lda a:$0002
  dec a
@wrap:
  and #$1F
  plp
  rtl

; ---- facing: flip bit toward the player (effects only) ----
  at $E13F
Facing:
  php
  rep #$20
  .a16
  lda $09DD
  sec
  sbc $05
  sep #$20
  .a8
  bmi @left
  lda #$40
  tsb $11
  plp
  rtl
@left:
  lda #$40
  trb $11
  plp
  rtl

; ---- record set-up from the parameter row ----
  at $E158
SetUpTypeInA:
  rep #$30
  .a16
  .i16
  bra SetUpRow
  at $E15C
SetUp:
  rep #$30
  stz $30
  lda $0A
SetUpRow:
  and #$00FF
  dec a
  sta a:$0000
  asl a
  asl a
  clc
  adc a:$0000
  sta a:$0000
  tax
  stz $1A
  stz $1C
  stz $1E
  sep #$20
  .a8
  lda #$02
  sta $01
  at $E17F
SetUpFields:
  lda $E290,x
  sta $26
  lda $E291,x
  sta $27
  lda $E292,x
  sta $28
  lda $E28E,x
  sta $16
  lda $E28F,x
  xba
  lda #$00
  xba
  tax
  lda f:$7F8200,x
  sta $18
  lda f:$7F8300,x
  sta $11
  stz $10
  sep #$30
  .i8
  rtl

; ---- spawn of a type-$10 small object at an offset ----
  pad_to $E1B6
SpawnType10:
  rep #$10
  .i16
  jsl B02_FREE_SMALL
  bne @full
  inc a:$0000,x
  lda #$10
  sta a:$000A,x
  lda #$02
  sta a:$0001,x
  sta a:$0012,x
  lda #$17
  sta a:$0016,x
  lda #$34
  sta a:$0011,x
  stz a:$0018,x
  rep #$21
  .a16
  lda $05
  adc a:$0000
  sta a:$0005,x
  lda $08
  clc
  adc a:$0002
  sta a:$0008,x
  phd
  txa
  tcd
  sep #$20
  .a8
  lda #$00
  jsl B04_ANIM_START
  pld
@full:
  sep #$30
  .i8
  rtl

; ---- fade driver: every eighth frame ----
  at $E1FD
FadeDriver:
  lda $09CB
  and #$07
  bne @done
  lda $1F57
  and #$01
  bne @second
  jsr FadeFirst
@second:
  lda $1F57
  and #$02
  bne @done
  jsr FadeSecond
@done:
  rtl

  at $E219
FadeFirst:
  rep #$30
  .a16
  .i16
  lda #$0070
  sta a:$0008
  ldx #$0020
  jsl $020000 | ColourStep
  sep #$30
  .a8
  .i8
  bcs @done
  lda #$01
  tsb $1F57
@done:
  rts

  at $E232
FadeSecond:
  rep #$30
  .a16
  .i16
  lda #$0020
  sta a:$0008
  ldx #$0180
  jsl $020000 | ColourStep
  sep #$30
  .a8
  .i8
  bcs @done
  lda #$02
  tsb $1F57
@done:
  rts

; ---- animation switch on a new $1F51 (effects only) ----
  at $E24B
AnimSwitch:
  lda a:$0060
  cmp #$02
  bne @done
  lda $1F50
  cmp a:$0002
  bne @done
  lda $1F51
  cmp $1F56
  beq @done
  tax
  lda $1F56
  bne @second
  stx $1F56
  lda a:$0000
  bra @start
@second:
  stx $1F56
  lda a:$0001
@start:
  jml B04_ANIM_START
@done:
  rtl

; ---- selected flag of $1FBB ----
  at $E27B
SelectedFlag:
  ldx $1FAE
  lda $BC4D,x
  tax
  lda $1FBB,x
  bne @set
  clc
  rtl
@set:
  sec
  rtl

; ---- main-object type $33: root and states ----
  at $E28B
Type33:
  ldx $01
  jsr ($E291,x)
  at $E290
  rtl
  at $E291
Type33States:
  .word Type33SetUp, Type33Active, Type33Leave, Type33Wait, Type33Resume, Type33Large

  at $E29D
Type33SetUp:
  jsl $020000 | SetUp
  at $E2A1
  lda #$0C
  sta $12
  lda #$0D
  sta $28
  lda $11
  sta $10
  lda #$02
  sta $01
  lda #$06
  sta $02
  stz $3B
  at $E2B7
  lda $0B
  bpl @plain
  lda #$06
  sta $12
  lda #$02
  sta $28
  lda #$0C
  sta $02
  at $E2C7
@plain:
  stz $1E
  stz $1F
  rep #$20
  .a16
  stz $1C
  stz $1A
  lda $08
  sta $37
  lda $05
  sta $39
  lda #$C540
  sta $20
  sep #$20
  .a8
  lda #$01
  jsl B04_ANIM_START
  at $E2E6
  rts

  at $E2E7
Type33Wait:
  lda $33
  bmi @interact
  at $E2EB
  dec $30
  bne Type33Active
  at $E2EF
@interact:
  jsl B02_WIDE_TEST
  bcs @outside
  lda #$01
  sta $0E
  at $E2F9
@outside:
  jsl B02_INTERACT
  at $E2FD
  rts

  at $E2FE
Type33Resume:
  lda #$02
  sta $01
  bra Type33Active

  at $E304
Type33Large:
  jsl B02_LARGE_STEP
  at $E308
  lda $0E
  beq Type33LeaveStep
  at $E30C
  rts

; ---- type $33, state 2: the active-state dispatcher ----
  at $E30D
Type33Active:
  lda $10
  tsb $11
  at $E311
  lda $02
  cmp #$0A
  beq @sub_state
  at $E317
  jsl B02_ON_SCREEN
  at $E31B
  jsr StartDistance
  bne Type33LeaveStep
  at $E320
@sub_state:
  ldx $02
  jsr ($E34D,x)
  at $E325
  lda $02
  cmp #$0A
  beq @done
  at $E32B
  jsl B04_SHOT_CHECK
  beq @animate
  bmi Type33Defeat
  at $E333
  lda #$0E
  trb $11
  at $E337
@animate:
  jsl B04_ANIM_STEP
  at $E33B
  jsl B04_CONTACT
  at $E33F
@done:
  rts
  at $E340
Type33Defeat:
  stz $02
  bra Type33LeaveState
  at $E344
Type33LeaveStep:
  lda #$02
  sta $02
  at $E348
Type33LeaveState:
  lda #$04
  sta $01
  at $E34C
  rts
  at $E34D
Type33SubStates:
  .word Type33Fall, Type33Ground, Type33Drop, Type33Watch, Type33Release, Type33Dissolve, Type33Linked

; ---- type $33, state 4: leave ----
  at $E35B
Type33Leave:
  lda $02
  bne @delete
  jsr SpawnBurst
  at $E362
@delete:
  jsl B02_DELETE
  at $E366
  rts

; ---- type $33, sub-state 0: the fall ----
  at $E367
Type33Fall:
  jsl B02_MOVE_ACCEL
  at $E36B
  jsl B04_COLLIDE
  at $E36F
  lda $2B
  bit #$04
  bne @below
  at $E375
  bit #$03
  bne Rebound
  at $E379
  rep #$20
  .a16
  lda $1C
  sec
  sbc #$FC00
  bpl @fall_ok
  lda #$FC00
  sta $1C
  at $E388
@fall_ok:
  lda $1A
  sec
  sbc #$0280
  bmi @right_ok
  lda #$0280
  sta $1A
  at $E395
@right_ok:
  sep #$20
  .a8
  rts
  at $E398
@below:
  lda #$49
  jsl B01_REQUEST
  at $E39E
  lda #$1A
  sta $2A
  stz $29
  jsl B04_PROBE
  at $E3A8
  and #$7F
  cmp #$3F
  bne @land
  rep #$20
  .a16
  stz $1C
  sep #$20
  .a8
  stz $1E
  lda #$40
  sta $36
  lda #$01
  sta $30
  lda #$0A
  sta $02
  at $E3C2
  rts
  at $E3C3
@land:
  lda #$20
  jsl B04_CAMERA_V
  rep #$20
  .a16
  stz $1C
  sep #$20
  .a8
  jsr SpawnBurst
  at $E3D2
  lda #$02
  sta $02
  rts

; ---- rebound on horizontal contact (sub-states 0 and 2) ----
  at $E3D7
Rebound:
  lda #$49
  jsl B01_REQUEST
  at $E3DD
  lda #$20
  jsl B04_CAMERA_H
  at $E3E3
  lda $1F
  beq @speed
  eor #$FF
  sta $1F
  at $E3EB
@speed:
  ldy #$00
  rep #$20
  .a16
  lda $1A
  eor #$FFFF
  sta $1A
  sep #$20
  .a8
  bmi @spawn
  iny
  at $E3FB
@spawn:
  jsr SpawnSmall
  at $E3FE
  lda $35
  eor #$01
  sta $35
  jsr FacingAnim
  at $E407
  rts

; ---- type $33, sub-state 2: ground motion (effects only) ----
  at $E408
Type33Ground:
  jsl B02_MOVE_ACCEL
  jsl B04_COLLIDE
  lda $2B
  bit #$03
  bne Rebound
  bit #$04
  bne @below
  lda #$20
  sta $1E
  stz $1F
  rep #$20
  .a16
  lda #$FF80
  sta $1C
  stz $1A
  sep #$20
  .a8
  stz $02
  rts
@below:
  lda #$49
  jsl B01_REQUEST
  lda #$1A
  sta $2A
  stz $29
  jsl B04_PROBE
  and #$7F
  cmp #$3F
  bne @clamp
  rep #$20
  .a16
  stz $1C
  sep #$20
  .a8
  stz $1E
  lda #$40
  sta $36
  lda #$01
  sta $30
  lda #$0A
  sta $02
  rts
@clamp:
  rep #$20
  .a16
  lda $1A
  bmi @negative
  sec
  sbc #$0280
  bmi @done
  lda #$0280
  sta $1A
  bra @no_accel
@negative:
  clc
  adc #$0280
  bpl @done
  lda #$FD80
  sta $1A
@no_accel:
  sep #$20
  .a8
  stz $1F
  rts
@done:
  sep #$20
  rts

; ---- type $33, sub-state 4: drop and landing (effects only) ----
  pad_to $E482
Type33Drop:
  jsl B02_MOVE_ACCEL
  jsl B04_COLLIDE
  lda $2B
  bit #$04
  beq @done
  lda #$49
  jsl B01_REQUEST
  lda $0B
  bmi @dissolve
  lda #$1A
  sta $2A
  stz $29
  jsl B04_PROBE
  and #$7F
  cmp #$3F
  bne @land
@dissolve:
  rep #$20
  .a16
  stz $1C
  sep #$20
  .a8
  stz $1E
  lda #$40
  sta $36
  lda #$0A
  sta $02
@done:
  rts
@land:
  lda #$20
  jsl B04_CAMERA_V
  rep #$20
  .a16
  stz $1C
  sep #$20
  .a8
  stz $1E
  jsr ChooseDirection
  jsr SpawnBurst
  lda #$02
  sta $02
  rts

; ---- type $33, sub-state 6: wait for the player ----
  at $E4D4
Type33Watch:
  jsr PlayerInRange
  at $E4D7
  beq @done
  at $E4D9
  lda #$18
  sta $36
  lda #$08
  sta $02
  at $E4E1
@done:
  rts

; ---- type $33, sub-state 8: release ----
  at $E4E2
Type33Release:
  lda $36
  and #$03
  bne @count
  jsl B04_RANDOM
  lda $09D7
  and #$0F
  tay
  at $E4F2
  jsr SpawnSmall
  jsl B04_RANDOM
  lda $09D7
  and #$0F
  tay
  jsr SpawnType14
@count:
  dec $36
  bne @done
  jsr StampPattern
  lda #$02
  sta $28
  jsr FirstMotion
  jsr NextSubState
@done:
  rts

; ---- type $33, sub-state $0A: dissolve (effects only) ----
  at $E514
Type33Dissolve:
  lda $36
  bne @counting
  lda #$04
  sta $01
  sta $02
  rts
@counting:
  and #$1F
  bne @no_burst
  jsr SpawnBurst
@no_burst:
  lda $36
  cmp #$20
  bpl @every2
  cmp #$10
  bpl @every4
  and #$07
  bra @test
@every4:
  and #$03
  bra @test
@every2:
  and #$01
@test:
  bne @count
  jsl B02_ON_SCREEN
@count:
  dec $36
  rts

; ---- type $33, sub-state $0C: wait on the linked record (effects only) ----
  pad_to $E549
Type33Linked:
  rep #$10
  .i16
  ldx $3E
  lda a:$0001,x
  cmp #$04
  bne @flag
  lda a:$0002,x
  beq @release
  sep #$10
  .i8
  lda #$04
  sta $01
  sta $02
  rts
@flag:
  .i16
  lda $3B
  beq @done
@release:
  jsr FirstMotion
  lda #$04
  sta $02
@done:
  sep #$10
  .i8
  rts

; ---- spawn of a type-$10 small object at offset entry Y (effects only) ----
  pad_to $E572
SpawnSmall:
  rep #$10
  .i16
  jsl B02_FREE_SMALL
  bne @full
  inc a:$0000,x
  lda #$10
  sta a:$000A,x
  lda #$01
  sta a:$0001,x
  lda #$10
  sta a:$0002,x
  stz a:$0003,x
  stz a:$0018,x
  lda #$17
  sta a:$0016,x
  lda #$24
  sta a:$0011,x
  stz a:$001E,x
  stz a:$001F,x
  tya
  asl a
  asl a
  tay
  rep #$20
  .a16
  lda $05
  clc
  adc $C54A,y
  sta a:$0005,x
  lda $08
  clc
  adc $C54C,y
  sta a:$0008,x
  stz a:$001C,x
  stz a:$001A,x
  phd
  txa
  tcd
  sep #$20
  .a8
  lda #$00
  jsl B04_ANIM_START
  pld
@full:
  sep #$30
  .i8
  rts

; ---- type $33: direction choice on landing ----
  pad_to $E5D2
ChooseDirection:
  lda #$1A
  sta $2A
  lda #$F5
  sta $29
  jsl B04_PROBE
  and #$7F
  cmp #$05
  beq @rightward
  cmp #$06
  beq @rightward
  cmp #$07
  beq @rightward
  cmp #$08
  beq @rightward
  lda #$11
  sta $29
  jsl B04_PROBE
  and #$7F
  cmp #$09
  beq @leftward
  cmp #$0A
  beq @leftward
  cmp #$0B
  beq @leftward
  cmp #$0C
  beq @leftward
  jsl B04_TO_PLAYER
  cmp #$10
  bcc @leftward
@rightward:
  stz $35
  lda #$05
  bra @store
@leftward:
  lda #$01
  sta $35
  lda #$FB
@store:
  sta $1F
  jsr FacingAnim
  rts

; ---- type $33: player range test ----
  at $E624
PlayerInRange:
  ldy #$70
  jsl B02_RANGE_X
  bcc @near
  at $E62C
  ldy #$70
  jsl B02_RANGE_Y
  bcc @near
  at $E634
  lda #$00
  rts
  at $E637
@near:
  lda #$01
  rts

; ---- type $33: terrain pattern 0 under the object (effects only) ----
  at $E63A
StampPattern:
  rep #$20
  .a16
  lda $05
  sec
  sbc #$0010
  sta a:$002C
  lda $08
  sec
  sbc #$0010
  sta a:$002E
  lda #$0000
  sep #$20
  .a8
  jsl B02_STAMP
  lda #$06
  sta $12
  rts

; ---- type $33: first motion by the sub-type (effects only) ----
  pad_to $E65E
FirstMotion:
  lda $0B
  and #$7F
  cmp #$02
  bne @sideways
  lda #$20
  sta $1E
  rts
@sideways:
  lda #$05
  sta $1F
  rep #$20
  .a16
  lda #$FFF0
  sta $1A
  sep #$20
  .a8
  lda $0B
  and #$7F
  beq @done
  lda $1F
  eor #$FF
  inc a
  sta $1F
  rep #$20
  .a16
  lda $1A
  eor #$FFFF
  inc a
  sta $1A
  sep #$20
  .a8
@done:
  rts

; ---- type $33: animation and next sub-state by the sub-type ----
  pad_to $E693
NextSubState:
  lda $0B
  and #$7F
  cmp #$02
  bne @ground
  lda #$04
  sta $02
  lda #$01
  jsl B04_ANIM_START
  rts
@ground:
  cmp #$01
  bne @entry5
  lda #$02
  bra @start
@entry5:
  lda #$05
@start:
  jsl B04_ANIM_START
  lda #$02
  sta $02
  rts

; ---- type $33: facing animation ----
  at $E6B9
FacingAnim:
  lda $35
  beq @entry5
  at $E6BD
  lda #$02
  bra @start
  at $E6C1
@entry5:
  lda #$05
  at $E6C3
@start:
  jsl B04_ANIM_START
  at $E6C7
  rts

; ---- type $33: distance from the start position ----
  at $E6C8
StartDistance:
  rep #$20
  .a16
  lda $05
  sec
  sbc $39
  bpl @x_abs
  eor #$FFFF
  inc a
  at $E6D5
@x_abs:
  cmp #$0250
  bpl @far
  at $E6DA
  lda $08
  sec
  sbc $37
  bpl @y_abs
  eor #$FFFF
  inc a
  at $E6E5
@y_abs:
  cmp #$0250
  bpl @far
  sep #$20
  .a8
  lda #$00
  rts
  at $E6EF
@far:
  sep #$20
  lda #$01
  rts

; ---- type $33: spawn burst of eight records ----
  at $E6F4
SpawnBurst:
  lda #$02
  sta a:$0000
  lda #$2B
  sta a:$0001
  lda #$00
  jsl B02_CREATE
  at $E704
  lda #$01
  jsl B02_CREATE
  at $E70A
  lda #$02
  jsl B02_CREATE
  at $E710
  lda #$03
  jsl B02_CREATE
  at $E716
  lda #$00
  jsl B02_CREATE
  at $E71C
  lda #$01
  jsl B02_CREATE
  at $E722
  lda #$02
  jsl B02_CREATE
  at $E728
  lda #$03
  jsl B02_CREATE
  at $E72E
  rts

; ---- type $33: spawn of a type-$14 small object at offset entry Y ----
  at $E72F
SpawnType14:
  rep #$10
  .i16
  jsl B02_FREE_SMALL
  bne @full
  inc a:$0000,x
  lda #$14
  sta a:$000A,x
  lda $18
  sta a:$0018,x
  lda $16
  sta a:$0016,x
  lda $11
  sta a:$0011,x
  lda $C58A,y
  sta a:$000B,x
  tya
  asl a
  asl a
  tay
  rep #$20
  .a16
  lda $05
  clc
  adc $C54A,y
  sta a:$0005,x
  lda $08
  clc
  adc $C54C,y
  sta a:$0008,x
@full:
  sep #$30
  .a8
  .i8
  rts

; ---- small-object type $1D: sticks to a linked record ----
  at $E76F
Type1D:
  ldx $01
  jmp ($E774,x)
  at $E774
Type1DStates:
  .word Type1DFirst, Type1DFollow, Type1DLast

  at $E77A
Type1DFirst:
  lda #$08
  sta $12
  lda #$52
  sta $16
  lda #$02
  sta $01
  jml B04_ANIM_START

  at $E78A
Type1DFollow:
  rep #$10
  .i16
  ldx $1E
  jsr CopyPosition
  at $E791
  sep #$20
  .a8
  lda a:$0011,x
  sta $11
  sep #$10
  .i8
  lda $1F54
  cmp #$04
  bne Type1DAnimate
  at $E7A1
  sta $01
  lda #$03
  jsl B04_ANIM_START
  at $E7A9
Type1DOnScreen:
  jml B02_ON_SCREEN
  at $E7AD
Type1DAnimate:
  jsl B02_ON_SCREEN
  at $E7B1
  jml B04_ANIM_STEP

  at $E7B5
Type1DLast:
  rep #$10
  .i16
  ldx $1E
  jsr CopyPosition
  at $E7BC
  sep #$20
  .a8
  lda a:$0011,x
  sta $11
  lda a:$0034,x
  sep #$30
  .i8
  beq Type1DOnScreen
  at $E7CA
  bmi @delete
  at $E7CC
  rtl
  at $E7CD
@delete:
  jml B02_DELETE

; ---- position copy from the record at X ----
  at $E7D1
CopyPosition:
  .i16
  rep #$30
  .a16
  lda a:$0005,x
  sta $05
  lda a:$0008,x
  sta $08
  rts
  .a8
  .i8

; ---- sub-state root $E7EB: wait step and eight-part set-up ----
  pad_to $E7EB
PartsRoot:
  ldx $02
  at $E7ED
  jmp ($E7F0,x)
  at $E7F0
PartsStates:
  .word PartsWait, $E81B

  at $E7F4
PartsWait:
  lda $1F18
  cmp #$06
  bne @done
  lda $1FD3
  beq @request
  inc $1F36
  jml B02_DELETE
@request:
  jsl B04_PLAYER_REQ
  lda $1F39
  beq @set_up_next
  lda #$27
  jsl B00_SOUND_SET
@set_up_next:
  lda #$02
  sta $02
@done:
  rtl
  at $E81B
