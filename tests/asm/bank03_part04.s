; Bank $03 $A000-$A7FF as the fixed object's type-0 form runs it: the later steps of
; state $26, the handler of state $28, the deletion, the player take-over and release,
; the state-step subroutines, the shared exits, the triggers, the end sequence, the
; knock-back, the spawn and motion subroutines, the window test, the hold counter and
; the Y-limit test and damage. Code that is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B00_TRANSFER    = $00872F       ; far entry of the transfer-list writer, descriptor Y
B01_SOUND_AT    = $018000       ; positional sound request A at the record D
B01_SOUND       = $01802B       ; sound request A
B02_WIDE_WINDOW = $02D58A       ; on-screen window test: carry set outside
B02_DRAW_TEST   = $02D611       ; on-screen test of the record
B02_MOVE_ACCEL  = $02D6F8       ; motion step with accelerations
B02_MOVE_MIRRORED = $02D719     ; the same with the X acceleration added
B02_MOVE_X      = $02D7F3       ; horizontal motion only
B02_FIND_SMALL  = $02D859       ; free record of the small object list
B02_FIND_MAIN2  = $02D8C4       ; free record of the main list's second part
B02_DELETE      = $02D928       ; delete the record D
B02_CREATE_PIECE = $02D9C0      ; type-$2B piece of sub-type A
B02_LIMIT       = $02DF16       ; Y-limit test of the value in A
B04_PLAYER_COLOURS = $04B6D0    ; load the player's colours
B04_ANIM_STEP   = $04B94A       ; step the animation
B04_ANIM_START  = $04B967       ; start animation sequence A
B04_RANDOM      = $04BE35       ; random value in A
B04_CAMERA      = $04D5A2       ; camera-record bytes
B04_REQUEST     = $04D23A       ; player request with the word A
B04_STD_EFFECT  = $04D6E0       ; standard effect at the record
B04_PERIODIC_EFFECT = $04D6FB   ; periodic effect in the box at $0000-$0008

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  .a8
  .i8

; ---- $A00E: step $02 of state $26, falling ----
  pad_to $A00E
  at $A00E
Fall26:
  lda $2B
  ora $2C
  bit #$04
  beq @air
  at $A016
  inc $03
  inc $03
  at $A01A
  rts
@air:
  at $A01B
  rep #$20
  .a16
  lda #$FA80
  cmp $1C
  bmi @move
  at $A024
  sta $1C
@move:
  at $A026
  jsl B02_MOVE_ACCEL
  at $A02A
  sep #$20
  .a8
  at $A02C
  rts

; ---- $A02D: step $0C, landing after a jump ----
  at $A02D
Land26Jump:
  jsr Distance
  at $A030
  bcs Land26
  at $A032
  lda #$12
  sta $03
  at $A036
  bra Land26Common

; ---- $A038: step $04, landing after a fall ----
  at $A038
Land26:
  inc $03
  inc $03
Land26Common:
  at $A03C
  stz $2F
  lda #$0A
  ldx #$02
  ldy #$01
  at $A044
  jsl B04_CAMERA
  at $A048
  lda $4C
  bit #$01
  bne @sound
  at $A04E
  jsr Scatter
@sound:
  at $A051
  lda #$32
  at $A053
  jsl B01_SOUND
  at $A057
  lda #$04
  at $A059
  jsr SetPlayerAnim
  at $A05C
  jsl B04_ANIM_START
  at $A060
  lda #$04
  tsb $2B

; ---- $A064: step $06, wait, then start walking ----
  at $A064
Wait26:
  lda $0F
  bpl @step
  at $A068
  inc $03
  inc $03
  at $A06C
  jsr FaceTarget
  at $A06F
  lda #$01
  at $A071
  jsr SetPlayerAnim
  at $A074
  jsl B04_ANIM_START
  at $A078
  jsr SpeedByVariant
@step:
  at $A07B
  jsl B04_ANIM_STEP
  at $A07F
  rts

; ---- $A080: step $08, walking ----
  at $A080
Walk26:
  rep #$20
  .a16
  lda $05
  sec
  sbc $3C
  bpl @abs
  at $A089
  eor #$FFFF
  inc a
@abs:
  at $A08D
  cmp #$0002
  sep #$20
  .a8
  bcs @walk
  at $A094
  lda #$00
  at $A096
  jsr SetPlayerAnim
  at $A099
  jsl B04_ANIM_START
  at $A09D
  lda #$28
  at $A09F
  jml $03A272
@walk:
  at $A0A3
  jsr SpeedByVariant
  at $A0A6
  jsl B02_MOVE_X
  at $A0AA
  jmp $9755

; ---- $A0AD: step $0E, wait, then the take-off sequence ----
  at $A0AD
Wait26b:
  lda $0F
  bpl @step
  at $A0B1
  inc $03
  inc $03
  at $A0B5
  jsr FaceTarget
  at $A0B8
  lda #$03
  at $A0BA
  jsr SetPlayerAnim
  at $A0BD
  jsl B04_ANIM_START
@step:
  at $A0C1
  jsl B04_ANIM_STEP
  at $A0C5
  rts

; ---- $A0C6: step $10, take-off ----
  at $A0C6
TakeOff26:
  lda $0F
  bpl @step
  at $A0CA
  jsr FaceTarget
  at $A0CD
  rep #$20
  .a16
  lda #$0130
  bit $32
  bvs @right
  at $A0D6
  eor #$FFFF
  inc a
@right:
  at $A0DA
  sta $1A
  lda #$0340
  sta $1C
  lda #$0040
  sta $1E
  sep #$20
  .a8
  lda #$0A
  sta $03
  at $A0EC
  jsl B02_MOVE_ACCEL
@step:
  at $A0F0
  jsl B04_ANIM_STEP
  at $A0F4
  rts

; ---- $A0F5: step $12, wait, then state $28 ----
  at $A0F5
Wait26c:
  lda $0F
  bpl @step
  at $A0F9
  lda #$00
  at $A0FB
  jsr SetPlayerAnim
  at $A0FE
  jsl B04_ANIM_START
  at $A102
  lda #$28
  at $A104
  jmp SetState
@step:
  at $A107
  jsl B04_ANIM_STEP
  at $A10B
  rts

; ---- $A10C: face the target ----
  at $A10C
FaceTarget:
  rep #$20
  .a16
  lda $3C
  cmp $05
  sep #$20
  .a8
  bpl @right
  at $A116
  lda #$40
  trb $33
  bra @out
@right:
  at $A11C
  lda #$40
  tsb $33
@out:
  at $A120
  rts

; ---- $A121: distance test ----
  at $A121
Distance:
  rep #$20
  .a16
  lda $05
  sec
  sbc $3C
  bpl @abs
  at $A12A
  eor #$FFFF
  inc a
@abs:
  at $A12E
  cmp #$0002
  sep #$20
  .a8
  at $A133
  rts

; ---- $A134: state $28 ----
  pad_to $A134
  at $A134
State28:
  lda $03
  bne @done
  at $A138
  inc $03
  lda #$00
  at $A13C
  jsr SetPlayerAnim
  at $A13F
  jsl B04_ANIM_START
@done:
  rts

; ---- $A144: delete (phase 4) ----
  at $A144
Delete:
  jsl B02_DELETE
  rts

; ---- $A149: player take-over ----
  at $A149
TakeOver:
  lda #$AC
  sta $0A7B
  at $A14E
  lda #$01
  trb $0A56
  lda #$80
  trb $0A7D
  at $A158
  sta $0A08
  sta $0A3C
  sta $0A54
  at $A161
  stz $0A30
  stz $0A33
  stz $0A66
  stz $0A67
  stz $0A8F
  stz $0A43
  stz $0A03
  at $A176
  lda #$01
  sta $09E6
  at $A17B
  lda #$03
  at $A17D
  jsl B01_SOUND
  at $A181
  ldx #$6A
  lda $1FD1
  lsr a
  bcc @even
  ldx #$6B
@even:
  stx $09EE
  lda #$6C
  sta $0AF8
  sta $0B18
  sta $0B38
  stz $0AE9
  stz $0B09
  stz $0B29
  rep #$31
  .a16
  .i16
  at $A1A4
  jsl B04_PLAYER_COLOURS
  at $A1A8
  lda #$D568
  sta $0A09
  lda #$B51B
  sta $09F8
  at $A1B4
  sep #$30
  .a8
  .i8
  lda #$40
  tsb $0B
  lda #$0A
  sta $1F22
  at $A1BF
  ldy #$5E
  at $A1C1
  jsl B00_TRANSFER
  at $A1C5
  sep #$30
  jmp CopyToPlayer

; ---- $A1CA: player release through the request routine ----
  at $A1CA
ReleaseRequest:
  stz $0A08
  stz $0A3C
  stz $0A54
  at $A1D3
  lda #$40
  trb $0B
  at $A1D7
  rep #$20
  .a16
  lda $3C
  jsl B04_REQUEST
  at $A1DF
  sep #$20
  .a8
  bra ReleaseTail

; ---- $A1E3: player release ----
  at $A1E3
Release:
  lda #$86
  sta $0A7B
  at $A1E8
  lda #$80
  trb $0A7D
  at $A1ED
  stz $0A08
  stz $0A3C
  stz $0A54
ReleaseTail:
  at $A1F6
  lda #$01
  sta $09E6
  lda #$5D
  sta $0AF8
  sta $0B18
  sta $0B38
  stz $0AE9
  stz $0B09
  stz $0B29
  at $A20F
  rep #$30
  .a16
  .i16
  lda #$0178
  ldx $34
  cpx #$0130
  beq @slow
  lda #$0375
@slow:
  sta $0A34
  at $A221
  stz $09F2
  lda #$0553
  sta $09F4
  lda #$B404
  sta $09F8
  lda #$CE45
  sta $0A09
  at $A236
  sep #$30
  .a8
  .i8
  ldx #$00
  lda $1FD1
  bit #$01
  beq @even
  ldx #$18
@even:
  stx $09EE
  at $A246
  stz $09F7
  lda #$40
  sta $09F6
  trb $0B
  stz $1F22
  at $A253
  ldy #$5A
  jsl B00_TRANSFER
  at $A259
  sep #$30
  rts

; ---- $A25C: both hold bits ----
  at $A25C
BothHeld:
  lda $37
  bit #$08
  beq @out
  lda $3B
  bit #$80
@out:
  at $A266
  rts

; ---- $A267: animation number to the player ----
  at $A267
SetPlayerAnim:
  ldx $3E
  bne @out
  sta $0A53
  stz $09DB
@out:
  at $A271
  rts

; ---- $A272: state change ----
  at $A272
SetState:
  sta $02
  stz $03
  rts

; ---- $A277, $A289, $A29B: the shared exits ----
  at $A277
ExitWalk:
  stz $03
  lda $4B
  cmp #$03
  beq @alt
  at $A27F
  lda #$04
  sta $02
  rts
@alt:
  at $A284
  lda #$1E
  sta $02
  rts
  at $A289
ExitJump:
  stz $03
  lda $4B
  cmp #$03
  beq @alt
  at $A291
  lda #$08
  sta $02
  rts
@alt:
  at $A296
  lda #$22
  sta $02
  rts
  at $A29B
ExitSpawn:
  lda $4B
  and #$02
  bne @spawn
  at $A2A1
  lda #$06
  sta $02
  stz $03
@out:
  at $A2A7
  rts
@spawn:
  at $A2A8
  jsr CountTest
  at $A2AB
  bcs @out
  at $A2AD
  lda #$1C
  sta $02
  stz $03
  at $A2B3
  jmp SpawnPair

; ---- $A2B6: the shared spawn exit ----
  at $A2B6
ExitAirSpawn:
  lda $4B
  bit #$02
  bne @spawn
  lda #$0C
  sta $02
  stz $03
@out:
  at $A2C2
  rts
@spawn:
  at $A2C3
  jsr CountTest
  bcs @out
  at $A2C8
  lda #$40
  tsb $4C
  lda #$11
  at $A2CE
  jsr SetPlayerAnim
  at $A2D1
  jsl B04_ANIM_START
  at $A2D5
  bra SpawnPair

; ---- $A2D7: entry to state $12 from state $0E ----
  at $A2D7
ToState12:
  lda $4B
  and #$02
  bne @spawn
  at $A2DD
  lda #$12
  sta $02
  stz $03
  sec
  rts
@spawn:
  at $A2E5
  jsr CountTest
  at $A2E8
  bcc @go
  at $A2EA
  clc
  rts
@go:
  at $A2EC
  lda #$12
  at $A2EE
  jsr SetPlayerAnim
  at $A2F1
  jsl B04_ANIM_START
  at $A2F5
  bra SpawnPair
; ---- $A2F7: spawn count test ----
  pad_to $A2F7
  at $A2F7
CountTest:
  lda $4D
  cmp #$06
  bmi @low
  sec
  at $A2FE
  rts
@low:
  at $A2FF
  clc
  rts

; ---- $A301: two records in the main list ----
  at $A301
SpawnPair:
  rep #$10
  .i16
  lda #$00
  xba
  lda $4B
  sec
  sbc #$02
  tay
  lda $B545,y
  sta a:$0000
  ldy #$0001
@loop:
  at $A315
  jsl B02_FIND_MAIN2
  bne @full
  inc $4D
  inc a:$0000,x
  lda a:$0000
  sta a:$000A,x
  tya
  sta a:$000B,x
  lda $11
  ora #$29
  sta a:$0011,x
  dey
  bpl @loop
@full:
  at $A334
  sep #$30
  .i8
  clc
  rts

; ---- $A338: X speed from the variant ----
  at $A338
SpeedByVariant:
  rep #$20
  .a16
  lda $4B
  and #$00FF
  cmp #$0003
  beq @slow
  lda #$0130
  bra @sign
@slow:
  at $A349
  lda #$0040
@sign:
  at $A34C
  bit $32
  bvs @right
  eor #$FFFF
  inc a
@right:
  at $A354
  sta $1A
  sep #$20
  .a8
  stz $1F
  rts

; ---- $A35B: facing and X speed ----
  at $A35B
FaceAndSpeed:
  jsr Facing
  beq @out
  rep #$20
  .a16
  lda $34
  bit $32
  bvs @right
  eor #$FFFF
  inc a
@right:
  at $A36C
  sta $1A
  sep #$20
  .a8
@out:
  at $A370
  rts

; ---- $A371: X speed from the direction bits (built from its effects) ----
  at $A371
SpeedByDirection:
  lda $37
  and #$03
  beq @out
  tax
  rep #$20
  .a16
  lda $34
  cpx #$01
  beq @right
  eor #$FFFF
  inc a
@right:
  sta $1A
  sep #$20
  .a8
@out:
  rts

; ---- $A389: facing from the direction bits ----
  at $A389
Facing:
  lda $37
  bit #$02
  beq @right
  lda #$40
  trb $33
  inc a
  at $A394
  rts
@right:
  at $A395
  bit #$01
  beq @out
  lda #$40
  tsb $33
@out:
  at $A39D
  rts

; ---- $A39E: position to the player ----
  at $A39E
CopyToPlayer:
  rep #$20
  .a16
  lda $05
  sta $09DD
  lda $08
  sta $09E0
  sep #$20
  .a8
  lda $33
  sta $0A41
SharedRts:
  at $A3B1
  rts

; ---- $A3B2: repeat trigger ----
  at $A3B2
RepeatTrigger:
  lda $4C
  bit #$04
  beq @on
  rts
@on:
  at $A3B9
  lda $3E
  bne SharedRts
  at $A3BD
  lda $0B
  bit #$02
  bne SharedRts
  at $A3C3
  ldx $10
  bne @open
  at $A3C7
  lda $3B
  and #$03
  beq @out
  at $A3CD
  sta $0D
  inc $10
  lda #$0C
  sta $0C
@out:
  rts
@open:
  at $A3D6
  lda $0D
  and $3B
  beq @count
  at $A3DC
  jsr StateTest
  bne @count
  bvs @s1a
  at $A3E3
  lda #$08
  trb $0B
  lda #$0E
  jmp SetState
@s1a:
  at $A3EC
  lda $03
  cmp #$02
  bne @count
  lda #$08
  trb $0B
  lda #$10
  tsb $0B
@count:
  at $A3FA
  dec $0C
  bne @done
  stz $10
@done:
  rts

; ---- $A401: state test ----
  at $A401
StateTest:
  lda $02
  cmp #$02
  beq @no1a
  at $A407
  cmp #$04
  beq @no1a
  at $A40B
  cmp #$0A
  beq @no1a
  at $A40F
  cmp #$1A
  beq @is1a
@no1a:
  at $A413
  rep #$40
  rts
@is1a:
  at $A416
  sep #$40
  rts

; ---- $A419: bit-7 trigger ----
  at $A419
Bit7Trigger:
  lda $3E
  bne SharedRts
  at $A41D
  lda $0B
  bit #$02
  bne SharedRts
  at $A423
  lda $4C
  bit #$04
  bne SharedRts
  at $A429
  lda $3A
  bit #$80
  beq @out
  at $A42F
  jsr StateTest
  bne @out
  bvs @s1a
  at $A436
  lda #$08
  tsb $0B
  lda #$0E
  jmp SetState
@s1a:
  at $A43F
  lda $03
  cmp #$02
  bne @out
  lda #$08
  tsb $0B
  lda #$10
  tsb $0B
@out:
  rts

; ---- $A4A3: player blink ----
  pad_to $A4A3
  at $A4A3
Blink:
  bit $0B
  bvc @out
  at $A4A7
  lda $26
  beq @out
  at $A4AB
  ldx #$01
  stx $09E6
  lsr a
  bcc @out
  stz $09E6
@out:
  rts

; ---- $A4B7: flash countdown ----
  at $A4B7
Flash:
  lda $0B
  bpl @out
  at $A4BB
  dec $32
  bne @out
  at $A4BF
  lda #$0E
  trb $11
  lda $47
  sta $32
  dec $47
  bne @out
  at $A4CB
  lda #$02
  sta $3E
@out:
  rts

; ---- $A4D0: end-sequence dispatcher ----
  at $A4D0
EndDispatch:
  ldx $3E
  jmp ($A4D5,x)
  at $A4D5
  .word EndNone, EndStart, EndCount

; ---- $A4DB: start of the end sequence ----
  at $A4DB
EndStart:
  lda #$04
  sta $3E
  at $A4DF
  lda #$29
  ora $33
  sta $11
  at $A4E5
  lda #$FF
  sta $26
  at $A4E9
  lda #$0D
  bit $0B
  bvc @keep
  at $A4EF
  lda $02
  cmp #$28
  beq @request
  cmp #$26
  beq @request
  jsr Release
  bra @released
@request:
  jsr ReleaseRequest
@released:
  at $A501
  lda #$00
@keep:
  at $A503
  sta $10
  lda #$04
  tsb $0B
  stz $0E
  lda #$1E
  sta $4F
  jsr BreakUp
EndNone:
  at $A512
  rts

; ---- $A513: countdown to removal ----
  at $A513
EndCount:
  dec $4F
  bne @running
  at $A517
  jsl B04_STD_EFFECT
  lda #$04
  sta $01
  rts
@running:
  at $A520
  rep #$20
  .a16
  lda $10
  and #$00FF
  bit $32
  bvc @box
  eor #$FFFF
  inc a
@box:
  at $A52F
  sec
  sbc #$000D
  sta a:$0000
  stz a:$0002
  lda #$001F
  sta a:$0004
  sta a:$0006
  sep #$20
  .a8
  lda #$07
  sta a:$0008
  at $A549
  jsl B02_WIDE_WINDOW
  bcs @out
  jsl B04_PERIODIC_EFFECT
@out:
  rts

; ---- $A554: knock-back service ----
  at $A554
KnockBack:
  lda $02
  cmp #$26
  bne @stage
  stz $40
  lda #$02
  trb $0B
  rts
@stage:
  ldx $40
  jmp ($A566,x)
  at $A566
  .word KnockNone, KnockStart, KnockFrame

; ---- $A56C: start of a knock-back ----
  at $A56C
KnockStart:
  lda #$04
  sta $40
  rep #$20
  .a16
  lda $1A
  sta $41
  lda $1C
  sta $43
  lda $1E
  sta $45
  lda $3E
  and #$FF00
  sta $1A
  stz $1C
  at $A587
  jsr YAccel
  at $A58A
  .a8
  .i8
  lda #$40
  sta $1F
  stz $31
  sep #$20
KnockNone:
  at $A592
  rts

; ---- $A593: one frame of knock-back ----
  at $A593
KnockFrame:
  bit $33
  bvc @left
  at $A597
  jsl B02_MOVE_MIRRORED
  bra @moved
@left:
  at $A59D
  jsl B02_MOVE_ACCEL
@moved:
  at $A5A1
  rep #$20
  .a16
  lda $1A
  bpl @abs
  eor #$FFFF
  inc a
@abs:
  cmp #$0040
  sep #$20
  .a8
  bcs @floor
  lda #$02
  trb $0B
  stz $40
  rep #$20
  .a16
  lda $41
  sta $1A
  lda $45
  sta $1E
  sep #$20
  .a8
@floor:
  at $A5C4
  lda $2B
  ora $2C
  bit #$04
  beq @out
  stz $1C
  stz $1D
  at $A5D0
  jsr SpawnBelow
@out:
  at $A5D3
  rts

; ---- $A5D4: one record in the main list ----
  at $A5D4
SpawnOne:
  sta a:$0000
  jsl B02_FIND_MAIN2
  bne @full
  inc a:$0000,x
  lda a:$0000
  sta a:$000A,x
  stz a:$000B,x
@full:
  at $A5E9
  sep #$10
  rts

; ---- $A5EC: window test (built from its effects; the widescreen hooks are off) ----
  at $A5EC
WindowTest:
  rep #$20
  .a16
  lda $05
  sec
  sbc $1E5D
  clc
  adc #$0080
  cmp #$0200
  bcs @out
  lda $08
  sec
  sbc $1E60
  clc
  adc #$0060
  cmp #$01A0
@out:
  sep #$20
  .a8
  rts

; ---- $A60D: direction against facing ----
  pad_to $A60D
  at $A60D
DirTest:
  lda $0B
  bit #$08
  bne @other
  lda #$01
  bit $33
  bvs @mask
  lda #$02
@mask:
  at $A61B
  bit $37
  at $A61D
  rts
@other:
  at $A61E
  lda #$02
  bit $33
  bvs @mask2
  lda #$01
@mask2:
  at $A626
  bit $37
  bne @none
  lda $36
  bit #$80
  at $A62E
  rts
@none:
  at $A62F
  lda #$00
  rts

; ---- $A63D: break-up ----
  pad_to $A63D
  at $A63D
BreakUp:
  lda #$29
  jsl B01_SOUND_AT
  at $A643
  lda $12
  sta a:$0000
  lda $11
  sta a:$0001
  at $A64D
  .repeat 7, i
    lda #$13 + i
    jsl B02_CREATE_PIECE
  .endrepeat
  at $A677
  rts

; ---- $A678: effect spawn ----
  at $A678
EffectSpawn:
  lda #$00
  bra SpawnLinkedTail

; ---- $A67C: linked record in the small list ----
  at $A67C
SpawnLinked:
  lda $4B
  cmp #$02
  beq @go
  at $A682
  rts
@go:
  at $A683
  lda #$04
SpawnLinkedTail:
  at $A685
  sta a:$0000
  at $A688
  jsl B02_FIND_SMALL
  bne @full
  inc a:$0000,x
  lda #$2C
  sta a:$000A,x
  lda a:$0000
  sta a:$000B,x
  lda $12
  sta a:$0012,x
  lda $11
  ora $33
  sta a:$0011,x
  rep #$20
  .a16
  tdc
  sta a:$000C,x
  sep #$20
  .a8
@full:
  at $A6B0
  sep #$10
  .i8
  rts

; ---- $A6B3: state $14's empty call ----
  pad_to $A6B3
  at $A6B3
Nothing:
  rts

; ---- $A6D9: four records around the object (built from its effects) ----
  pad_to $A6D9
  at $A6D9
Scatter:
  rep #$10
  .i16
  ldy #$0003
@loop:
  jsl B02_FIND_SMALL
  bne @full
  inc a:$0000,x
  lda #$09
  sta a:$000A,x
  stz a:$000B,x
  rep #$21
  .a16
  lda $08
  adc #$001C
  sta a:$0008,x
  jsl B04_RANDOM
  and #$0007
  clc
  adc #$0008
  cpy #$0001
  beq @right
  eor #$FFFF
  inc a
@right:
  clc
  adc $05
  sta a:$0005,x
  sep #$20
  .a8
  dey
  bpl @loop
@full:
  sep #$10
  .i8
  rts

; ---- $A71B: record below the object ----
  pad_to $A71B
  at $A71B
SpawnBelow:
  lda $31
  cmp #$04
  bcs @out
  lda $09CC
  bit #$03
  bne @out
  jsl B02_FIND_SMALL
  bne @out
  inc $31
  inc a:$0000,x
  lda #$09
  sta a:$000A,x
  stz a:$000B,x
  rep #$21
  .a16
  lda $08
  adc #$001C
  sta a:$0008,x
  lda $05
  sta a:$0005,x
@out:
  at $A74A
  sep #$30
  .a8
  .i8
  at $A74C
HoldRts:
  rts

; ---- $A74D: hold counter ----
  at $A74D
Hold:
  lda $0B
  bit #$02
  bne HoldRts
  ldx $49
  jmp ($A758,x)
  at $A758
  .word HoldIdle, HoldCount, HoldHeld

; ---- $A75E, $A773, $A785: the hold stages (built from their effects) ----
  at $A75E
HoldIdle:
  lda $4B
  cmp #$01
  bne @out
  lda $37
  bit #$40
  beq @out
  lda #$02
  sta $49
  lda #$3C
  sta $48
@out:
  rts
  at $A773
HoldCount:
  lda $37
  bit #$40
  bne @held
  stz $49
  rts
@held:
  dec $48
  bne @out
  lda #$04
  sta $49
@out:
  rts
  at $A785
HoldHeld:
  lda $37
  bit #$40
  bne @out
  stz $49
@out:
  rts

; ---- $A78E: speed from the table ----
  at $A78E
SpeedFromTable:
  rep #$20
  .a16
  lda $B53F,y
  sta $34
  bit $32
  bvs @right
  eor #$FFFF
  inc a
@right:
  at $A79D
  sta $1A
  sep #$20
  .a8
  stz $31
  tya
  lsr a
  tay
  lda $B543,y
  sta $4F
  lda #$30
  jsl B01_SOUND
  rts

; ---- $A7B2: Y acceleration ----
  at $A7B2
YAccel:
  sep #$30
  .a8
  .i8
  lda $4C
  and #$01
  tax
  lda $B547,x
  sta $1E
  rts

; ---- $A7BF: Y-limit test (built from its effects) ----
  at $A7BF
YLimit:
  lda #$01
  trb $4C
  rep #$20
  .a16
  clc
  lda $08
  adc #$FFF0
  at $A7CB
  jsl B02_LIMIT
  sep #$20
  .a8
  php
  lda #$00
  rol a
  tsb $4C
  plp
  rts

; ---- $A7D9: Y-limit damage (built from its effects) ----
  at $A7D9
YDamage:
  lda $4B
  cmp #$03
  beq @out
  lda $0B
  bmi @out
  lda $4C
  bit #$04
  bne @counting
  ora #$04
  sta $4C
  lda #$FF
  sta $4E
  bra @hit
@counting:
  lda $4E
  beq @out
  dec $4E
  lda $4E
  and #$3F
  bne @out
@hit:
  lda $27
  sec
  sbc #$08
  beq @finished
  bpl @store
@finished:
  lda #$1E
  sta $47
  sta $32
  lda #$80
  tsb $0B
  lda #$04
  tsb $1FE1
  lda #$00
@store:
  sta $27
  lda #$20
  tsb $4C
  stz $3F
  jsr EffectSpawn
@out:
  rts
