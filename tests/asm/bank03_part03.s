; Bank $03 $9800-$9FFF as the fixed object's type-0 form runs it: the handlers of the
; jumps and launches (states $08, $20, $22, $24), of states $0E to $16, the step
; dispatchers of states $1A and $26 with the first steps of state $26, the end-of-
; animation mark, and the closing code of the walking handler at $9755 that state
; $26's walking step runs. Routines of $03:A000-$A7FF are reached at their addresses
; (tests/asm/bank03_part04.s). Code that is not ours stays $DB (STP).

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

; Routines of bank03_part04
SetPlayerAnim = $A267
SetState = $A272
YAccel = $A7B2
CountTest = $A2F7
SpawnPair = $A301
BothHeld = $A25C
FaceAndSpeed = $A35B
ExitAirSpawn = $A2B6
SpawnLinked = $A67C
SpeedFromTable = $A78E
SpawnBelow = $A71B
ExitJump = $A289
ExitSpawn = $A29B
ExitWalk = $A277
ToState12 = $A2D7
DirTest = $A60D
SpawnOne = $A5D4
Nothing = $A6B3
Release = $A1E3
Facing = $A389
Scatter = $A6D9
SpeedByDirection = $A371
SpeedByVariant = $A338

; ---- $9755: the closing code of the state-$04 handler (walking steps run it) ----
  pad_to $9755
  at $9755
WalkClose:
  jsl B04_ANIM_STEP
  at $9759
  lda $0F
  and #$03
  beq @out
  at $975F
  clc
  adc #$31
  at $9762
  jsl B01_SOUND
@out:
  at $9766
  rts

; ---- $9815: state $24 ----
  pad_to $9815
  at $9815
State24:
  ldx $03
  at $9817
  jmp ($981A,x)
  at $981A
  .word Launch24, Air24

; ---- $981E: state $24 step 0, first launch ----
  at $981E
Launch24:
  lda $4C
  bit #$01
  bne @repeat
  at $9824
  lda #$22
  sta $02
  jmp State22
@repeat:
  at $982B
  lda #$24
  sta $02
  inc $03
  inc $03
  lda #$05
  sta $48
  at $9837
  lda #$0F
  at $9839
  jsr SetPlayerAnim
  at $983C
  jsl B04_ANIM_START
LaunchCode:
  at $9840
  rep #$20
  .a16
  lda #$0178
  bit $32
  bvs @right
  at $9849
  eor #$FFFF
  inc a
@right:
  at $984D
  sta $1A
  lda #$0340
  sta $1C
  sep #$20
  .a8
  lda #$10
  sta $4A
  at $985A
  jsr YAccel
  at $985D
  stz $1F
  at $985F
  rts

; ---- $9860: state $24 step 2, airborne ----
  at $9860
Air24:
  bit $4C
  bvc @control
  at $9864
  jsr AnimEndMark
  at $9867
  jsl B04_ANIM_STEP
  bra @held
@control:
  at $986D
  lda $3B
  bit #$40
  beq @held
  at $9873
  jsr CountTest
  at $9876
  bcs @held
  at $9878
  jsr SpawnPair
@held:
  at $987B
  jsr BothHeld
  beq @flags
  at $9880
  lda #$16
  jmp SetState
@flags:
  at $9885
  lda $0B
  bit #$02
  bne @anim
  at $988B
  lda $2B
  ora $2C
  bit #$08
  bne @ceiling
  at $9893
  bit #$04
  beq @fallcheck
  at $9897
  lda #$0A
  jmp SetState
@to18:
  at $989C
  lda #$18
  jmp SetState
@ceiling:
  at $98A1
  stz $1C
  stz $1D
@fallcheck:
  at $98A5
  lda $1D
  bpl @move
  at $98A9
  lda $4C
  bit #$01
  beq @to18
  at $98AF
  lda $48
  beq @to18
  at $98B3
  lda $4A
  beq @spent
  at $98B7
  dec $4A
  lda $3A
  bit #$80
  beq @move
  at $98BF
  dec $48
  jmp LaunchCode
@spent:
  at $98C4
  stz $48
@move:
  at $98C6
  jsl B02_MOVE_ACCEL
@anim:
  at $98CA
  jsl B04_ANIM_STEP
  at $98CE
  rts

; ---- $98CF: state $20 ----
  at $98CF
State20:
  ldx $03
  at $98D1
  jmp ($98D4,x)
  at $98D4
  .word Launch20, WindUp, AirWind

; ---- $98DA: state $20 step 0, launch ----
  at $98DA
Launch20:
  inc $03
  inc $03
  stz $1F
  at $98E0
  jsr YAccel
  at $98E3
  rep #$20
  .a16
  lda $4C
  bit #$0001
  bne @fixed
  at $98EC
  lda #$0178
  bit $32
  bvs @store
  at $98F3
  eor #$FFFF
  inc a
  bra @store
@fixed:
  at $98F9
  lda #$0178
@store:
  at $98FC
  sta $1A
  sta $34
  lda #$0340
  sta $1C
  at $9905
  jmp TakeOffCode
  .a8

; ---- $9908: state $22 ----
  at $9908
State22:
  ldx $03
  at $990A
  jmp ($990D,x)
  at $990D
  .word Launch22, WindUp, AirWind

; ---- $9913: state $22 step 0, launch ----
  at $9913
Launch22:
  inc $03
  inc $03
  stz $1F
  at $9919
  jsr YAccel
  at $991C
  rep #$20
  .a16
  lda $4C
  bit #$0001
  bne @fixed
  at $9925
  lda #$0130
  bit $32
  bvs @store
  at $992C
  eor #$FFFF
  inc a
  bra @store
@fixed:
  at $9932
  lda #$0130
@store:
  at $9935
  sta $1A
  sta $34
  lda #$0553
  sta $1C
  at $993E
  jmp TakeOffCode
  .a8

; ---- $9941: step 2, wind-up ----
  at $9941
WindUp:
  jsl B04_ANIM_STEP
  at $9945
  lda $0F
  bit #$7F
  bne @go
  at $994B
  rts
@go:
  at $994C
  inc $03
  inc $03
  lda #$04
  trb $2B
  trb $2C

; ---- $9956: step 4, airborne ----
  at $9956
AirWind:
  bit $4C
  bvc @control
  at $995A
  jsr AnimEndMark
  at $995D
  jsl B04_ANIM_STEP
  bra @held
@control:
  at $9963
  lda $3B
  bit #$40
  beq @held
  at $9969
  jmp ExitAirSpawn
@held:
  at $996C
  jsr BothHeld
  beq @flags
  at $9971
  lda #$16
  jmp SetState
@flags:
  at $9976
  lda $0B
  bit #$02
  bne @out
  at $997C
  lda $4C
  bit #$01
  beq @contact
  at $9982
  stz $1A
  stz $1B
  at $9986
  jsr FaceAndSpeed
@contact:
  at $9989
  lda $2B
  ora $2C
  bit #$08
  bne @ceiling
  at $9991
  bit #$04
  beq @limit
  at $9995
  lda #$0A
  jmp SetState
@ceiling:
  at $999A
  stz $1C
  stz $1D
@limit:
  at $999E
  rep #$20
  .a16
  lda #$FA80
  cmp $1C
  bmi @move
  at $99A7
  sta $1C
@move:
  at $99A9
  sep #$20
  .a8
  at $99AB
  jsl B02_MOVE_ACCEL
@out:
  at $99AF
  rts

; ---- $99B0: state $08 ----
  at $99B0
State08:
  ldx $03
  at $99B2
  jmp ($99B5,x)
  at $99B5
  .word Setup08, TakeOff08, Flight08

; ---- $99BB: state $08 step 0 (built from its effects; the take-off code at $99D1 is
; shared with the launches of states $20 and $22) ----
  at $99BB
Setup08:
  inc $03
  inc $03
  stz $1F
  jsr YAccel
  rep #$20
  .a16
  lda $4B
  bmi @keep
  stz $1A
@keep:
  lda #$0553
  sta $1C
TakeOffCode:
  at $99D1
  sep #$20
  .a8
  lda #$80
  trb $4C
  at $99D7
  jsr SpawnLinked
  at $99DA
  inc $2F
  lda #$31
  at $99DE
  jsl B01_SOUND
  at $99E2
  lda #$03
  at $99E4
  jsr SetPlayerAnim
  at $99E7
  jsl B04_ANIM_START
  at $99EB
  rts

; ---- $99EC: state $08 step 2, take-off (built from its effects) ----
  at $99EC
TakeOff08:
  jsl B04_ANIM_STEP
  jsl B02_MOVE_X
  lda $0F
  and #$7F
  bne @go
  rts
@go:
  inc $03
  inc $03

; ---- $99FF: state $08 step 4, flight (built from its effects) ----
  at $99FF
Flight08:
  lda $4C
  bit #$04
  bne @held
  bit #$40
  beq @control
  jsr AnimEndMark
  jsl B04_ANIM_STEP
  bra @held
@control:
  lda $3B
  bit #$40
  beq @held
  jmp ExitAirSpawn
@held:
  jsr BothHeld
  beq @flags
  lda #$16
  jmp SetState
@flags:
  lda $0B
  bit #$02
  bne @out
  lda $4C
  bit #$04
  bne @out
  stz $1A
  stz $1B
  jsr FaceAndSpeed
  lda $2B
  ora $2C
  bit #$08
  bne @fall
  lda $1D
  bmi @fall
  lda $4B
  cmp #$02
  bne @move
  lda $37
  bpl @fall
@move:
  jsl B02_MOVE_ACCEL
@out:
  rts
@fall:
  lda #$02
  tsb $4C
  lda #$18
  jmp SetState

; ---- $9A5E: state $0A, the landing (built from its effects) ----
  pad_to $9A5E
  at $9A5E
State0A:
  lda $03
  bne @frame
  inc $03
  stz $2F
  lda #$30
  sta $34
  lda #$01
  sta $35
  lda #$0A
  ldx #$02
  ldy #$01
  jsl B04_CAMERA
  lda $4C
  bit #$01
  bne @sound
  jsr Scatter
@sound:
  lda #$32
  jsl B01_SOUND
  lda #$04
  jsr SetPlayerAnim
  jsl B04_ANIM_START
  lda #$04
  tsb $2B
@frame:
  jsr BothHeld
  beq @end
  lda #$16
  jmp SetState
@end:
  lda $0F
  bpl @control
  lda #$02
  jmp SetState
@control:
  lda $0B
  bit #$02
  bne @anim
  lda $4C
  bit #$04
  bne @anim
  lda $2B
  ora $2C
  bit #$04
  bne @ground
  lda #$18
  jmp SetState
@ground:
  lda $3B
  bit #$40
  beq @face
  jmp ExitSpawn
@face:
  jsr Facing
  beq @anim
  jsr SpeedByVariant
  jsl B02_MOVE_X
@anim:
  jsl B04_ANIM_STEP
  rts

; ---- $9ADA: state $0C, the airborne spawn (built from its effects) ----
  pad_to $9ADA
  at $9ADA
State0C:
  lda $03
  bne @frame
  inc $03
  lda #$19
  jsr SpawnOne
  inc a
  sta $1F1E
  lda #$05
  jsr SetPlayerAnim
  jsl B04_ANIM_START
@frame:
  lda $2B
  ora $2C
  bit #$04
  beq @air
  lda #$0A
  jmp SetState
@air:
  lda $0B
  bit #$02
  bne @anim
  stz $1A
  stz $1B
  jsr SpeedByDirection
  lda $2B
  ora $2C
  bit #$08
  bne @stop
  lda $1D
  bmi @end
  lda $37
  bmi @end
@stop:
  stz $1C
  stz $1D
@end:
  lda $0F
  bpl @limit
  lda #$10
  tsb $4C
  lda #$18
  sta $02
  stz $03
  rts
@limit:
  rep #$20
  .a16
  lda #$FA80
  cmp $1C
  bmi @move
  sta $1C
@move:
  sep #$20
  .a8
  jsl B02_MOVE_ACCEL
@anim:
  jsl B04_ANIM_STEP
  rts

; ---- $9B4B: end-of-animation mark ----
  pad_to $9B4B
  at $9B4B
AnimEndMark:
  lda $0F
  bmi @end
  bra @out
@end:
  at $9B51
  lda #$40
  trb $4C
@out:
  at $9B55
  rts

; ---- $9B56: state $0E ----
  at $9B56
State0E:
  ldx $03
  bne @frame
  at $9B5A
  lda $4B
  cmp #$03
  bne @setup
  at $9B60
  jmp State24
@setup:
  at $9B63
  inc $03
  ldy #$00
  at $9B67
  jsr SpeedFromTable
  at $9B6A
  lda #$06
  at $9B6C
  jsr SetPlayerAnim
  at $9B6F
  jsl B04_ANIM_START
@frame:
  at $9B73
  jsr SpawnBelow
  at $9B76
  jsr BothHeld
  at $9B79
  beq @flags
  at $9B7B
  lda #$16
  jmp SetState
@flags:
  at $9B80
  lda $0B
  bit #$02
  bne @anim
  at $9B86
  lda $4C
  bit #$04
  bne @mark
  at $9B8C
  lda $3B
  bit #$80
  beq @mark
  at $9B92
  lda #$80
  tsb $4C
  at $9B96
  jmp ExitJump
@mark:
  at $9B99
  bit $4C
  bvc @spawn
  at $9B9D
  jsr AnimEndMark
  at $9BA0
  bra @terrain
@spawn:
  at $9BA2
  bit #$40
  beq @terrain
  at $9BA6
  jsr ToState12
  at $9BA9
  bcc @terrain
  at $9BAB
  rts
@terrain:
  at $9BAC
  lda $2B
  ora $2C
  bit #$04
  bne @ground
  at $9BB4
  lda #$18
  jmp SetState
@ground:
  at $9BB9
  bit #$03
  bne @to10
  at $9BBD
  jsr DirTest
  at $9BC0
  bne @step
@to10:
  at $9BC2
  lda #$10
  jmp SetState
@step:
  at $9BC7
  jsl B02_MOVE_X
  at $9BCB
  dec $4F
  bmi @to10
@anim:
  at $9BCF
  jsl B04_ANIM_STEP
  at $9BD3
  rts

; ---- $9BD4: state $10 ----
  at $9BD4
State10:
  ldx $03
  bne @frame
  at $9BD8
  inc $03
  lda #$30
  sta $34
  lda #$01
  sta $35
  lda #$07
  jsr SetPlayerAnim
  at $9BE7
  jsl B04_ANIM_START
@frame:
  at $9BEB
  jsr BothHeld
  at $9BEE
  beq @flags
  at $9BF0
  lda #$16
  jmp SetState
@flags:
  at $9BF5
  lda $0B
  bit #$02
  bne @anim
  at $9BFB
  lda $4C
  bit #$04
  bne @anim
  at $9C01
  lda $0F
  bpl @keys
  at $9C05
  lda #$02
  jmp SetState
@keys:
  at $9C0A
  lda $3B
  bit #$80
  beq @b6
  at $9C10
  jmp ExitJump
@b6:
  at $9C13
  bit #$40
  beq @dir
  at $9C17
  jmp ExitSpawn
@dir:
  at $9C1A
  lda $37
  bit #$03
  beq @anim
  at $9C20
  jmp ExitWalk
@anim:
  at $9C23
  jsl B04_ANIM_STEP
  at $9C27
  rts

; ---- $9C28: state $12 ----
  at $9C28
State12:
  ldx $03
  bne @frame
  at $9C2C
  inc $03
  lda #$19
  at $9C30
  jsr SpawnOne
  at $9C33
  inc a
  sta $1F1E
  lda #$08
  at $9C39
  jsr SetPlayerAnim
  at $9C3C
  jsl B04_ANIM_START
@frame:
  at $9C40
  dec $4F
  lda $2B
  ora $2C
  bit #$04
  bne @ground
  at $9C4A
  lda #$18
  jmp SetState
@ground:
  at $9C4F
  lda $0B
  bit #$02
  bne @anim
  at $9C55
  lda $4C
  bit #$04
  bne @anim
  at $9C5B
  lda $2B
  ora $2C
  bit #$03
  bne @leave
  at $9C63
  lda $0F
  bpl @move
@leave:
  at $9C67
  ldx #$0E
  lda $4F
  bpl @set
  at $9C6D
  ldx #$10
@set:
  at $9C6F
  stx $02
  at $9C71
  rts
@move:
  at $9C72
  jsr DirTest
  at $9C75
  beq @anim
  at $9C77
  jsl B02_MOVE_X
@anim:
  at $9C7B
  jsl B04_ANIM_STEP
  at $9C7F
  rts

; ---- $9CD8: state $14 ----
  pad_to $9CD8
  at $9CD8
State14:
  ldx $03
  bne @frame
  at $9CDC
  inc $03
  lda #$09
  at $9CE0
  jsr SetPlayerAnim
  at $9CE3
  jsl B04_ANIM_START
@frame:
  at $9CE7
  lda $0F
  bpl @half
  at $9CEB
  lda $26
  bne @state
  at $9CEF
  stz $30
@state:
  at $9CF1
  lda #$02
  sta $02
  stz $03
  at $9CF7
  rts
@half:
  at $9CF8
  lsr a
  bcc @anim
  at $9CFB
  jsr Nothing
@anim:
  at $9CFE
  jsl B04_ANIM_STEP
  at $9D02
  rts

; ---- $9D03: state $16 ----
  at $9D03
State16:
  ldx $03
  bne @frame
  at $9D07
  inc $03
  inc $30
  rep #$20
  .a16
  stz $41
  stz $43
  lda #$0040
  sta $45
  sep #$20
  .a8
  at $9D18
  lda $0B
  bit #$02
  bne @carry
  at $9D1E
  rep #$20
  .a16
  stz $1A
  lda #$01DC
  sta $1C
  sep #$20
  .a8
  stz $1F
  at $9D2B
  jsr YAccel
@carry:
  at $9D2E
  bit $0B
  bvc @ground
  at $9D32
  lda $0B
  bit #$02
  bne @ground
  at $9D38
  rep #$20
  .a16
  stz $1C
  stz $1E
  sep #$20
  .a8
  at $9D40
  jsr Release
@ground:
  at $9D43
  lda $2B
  ora $2C
  bit #$04
  bne @landed
  at $9D4B
  lda #$18
  jmp SetState
@landed:
  at $9D50
  lda #$0A
  at $9D52
  jsl B04_ANIM_START
@frame:
  at $9D56
  lda $2B
  ora $2C
  bit #$04
  beq @end
  at $9D5E
  stz $1C
  stz $1D
@end:
  at $9D62
  lda $0F
  bpl @move
  at $9D66
  stz $02
  stz $03
@move:
  at $9D6A
  lda $0B
  bit #$02
  bne @anim
  at $9D70
  jsl B02_MOVE_ACCEL
@anim:
  at $9D74
  jsl B04_ANIM_STEP
  at $9D78
  rts

; ---- $9D79: state $18, airborne motion (built from its effects) ----
  at $9D79
State18:
  lda $03
  bne @exit
  inc $03
  lda #$10
  trb $4C
  bne @kept
  jsr YAccel
  stz $1F
  rep #$20
  .a16
  stz $1A
  stz $1C
  lda $1E
  sta $45
  sep #$20
  .a8
@kept:
  lda #$28
  sta $4A
  inc $2F
  bit $0B
  bvs @carrying
  lda #$1A
  jsl B04_ANIM_START
  bra @exit
@carrying:
  lda #$02
  trb $4C
  bne @exit
  lda #$1A
  jsr SetPlayerAnim
  jsl B04_ANIM_START
@exit:
  bit $0B
  bvc @land
  jsr BothHeld
  beq @land
  lda #$16
  jmp SetState
@land:
  lda $2B
  ora $2C
  bit #$04
  beq @control
  bit $0B
  bvc @drop
  lda #$0A
  jmp SetState
@drop:
  stz $2F
  lda #$0A
  ldx #$02
  ldy #$01
  jsl B04_CAMERA
  lda #$16
  jmp SetState
@control:
  lda $0B
  bit #$02
  beq @steer
  rts
@steer:
  bit $0B
  bvc @limit
  lda $4C
  bit #$04
  bne @limit
  bit $4C
  bvc @spawn
  jsr AnimEndMark
  jsl B04_ANIM_STEP
  bra @speed
@spawn:
  lda $3B
  bit #$40
  beq @speed
  jmp ExitAirSpawn
@speed:
  stz $1A
  stz $1B
  jsr FaceAndSpeed
  lda $4B
  cmp #$02
  bne @limit
  lda $37
  bpl @limit
  lda $4A
  beq @limit
  and #$03
  bne @rise
  jsr SpawnLinked
@rise:
  dec $4A
  rep #$20
  .a16
  lda #$0100
  sta $1C
  sep #$20
  .a8
@limit:
  rep #$20
  .a16
  lda #$FA80
  cmp $1C
  bmi @move
  sta $1C
@move:
  jsl B02_MOVE_ACCEL
  sep #$20
  .a8
  rts

; ---- $9E48: state $1A ----
  pad_to $9E48
  at $9E48
State1A:
  ldx $03
  jmp ($9E4D,x)
  at $9E4D
  .word Grounded0, Grounded2, Grounded4, Grounded6, Grounded8, Grounded4

; ---- $9E59: state $1A step 0, the first frame (built from its effects; runs on into
; step 2) ----
  at $9E59
Grounded0:
  lda #$02
  sta $03
  lda #$19
  jsr SpawnOne
  inc a
  sta $1F1E
  lda #$0B
  jsr SetPlayerAnim
  jsl B04_ANIM_START

; ---- $9E6F: state $1A step 2 (built from its effects) ----
  at $9E6F
Grounded2:
  lda $09CC
  and #$0F
  bne @held
  lda #$35
  jsl B01_SOUND
@held:
  jsr BothHeld
  beq @control
  lda #$16
  bra @state
@control:
  lda $0B
  bit #$02
  bne @anim
  lda $4C
  bit #$04
  beq @face
  rts
@face:
  jsr Facing
  lda $2B
  ora $2C
  bit #$04
  bne @ground
  lda #$18
@state:
  jmp SetState
@ground:
  lda #$10
  trb $0B
  beq @hold
  lda #$08
  sta $03
  ldy #$00
  jsr SpeedFromTable
  lda #$0C
  jsr SetPlayerAnim
  jsl B04_ANIM_START
  rts
@hold:
  lda $49
  bne @anim
  lda #$04
  sta $03
  jsr SpawnLinked
  ldy #$02
  jsr SpeedFromTable
  lda #$0D
  jsr SetPlayerAnim
  jsl B04_ANIM_START
@anim:
  jsl B04_ANIM_STEP
  rts

; ---- $9EDD: state $1A steps 4 and $0A (built from their effects) ----
  pad_to $9EDD
  at $9EDD
Grounded4:
  lda $0B
  bit #$02
  bne @anim
  bit $0F
  bvs @count
  lda #$22
  jsr SpawnOne
@count:
  dec $4F
  bne @anim
  lda #$06
  sta $03
  lda #$0E
  jsr SetPlayerAnim
  jsl B04_ANIM_START
@anim:
  jsl B04_ANIM_STEP
  rts

; ---- $9F02: state $1A step 6 (built from its effects) ----
  at $9F02
Grounded6:
  lda $0F
  bpl @anim
  lda #$02
  jmp SetState
@anim:
  jsl B04_ANIM_STEP
  rts

; ---- $9F10: state $1A step 8 (built from its effects) ----
  at $9F10
Grounded8:
  jsr SpawnBelow
  jsr BothHeld
  beq @control
  lda #$16
  jmp SetState
@control:
  lda $0B
  bit #$02
  bne @hold
  lda $4C
  bit #$04
  bne @hold
  lda $2B
  ora $2C
  bit #$04
  bne @move
  lda #$18
  jmp SetState
@move:
  jsl B02_MOVE_X
  jsr DirTest
  beq @back
  dec $4F
  bne @hold
@back:
  lda #$02
  sta $03
  lda #$0B
  jsr SetPlayerAnim
  jsl B04_ANIM_START
@hold:
  lda $49
  bne @anim
  lda #$0A
  sta $03
  jsr SpawnLinked
  ldy #$02
  jsr SpeedFromTable
  lda #$0D
  jsr SetPlayerAnim
  jsl B04_ANIM_START
@anim:
  jsl B04_ANIM_STEP
  rts

; ---- $9F6E: state $26, the step dispatcher ----
  pad_to $9F6E
  at $9F6E
State26:
  ldx $03
  at $9F70
  jmp ($9F73,x)
  at $9F73
  .word Start26, $A00E, $A038, $A064, $A080, Air26, $A02D, $A0AD, $A0C6, $A0F5

; ---- $9F87: step $00, start ----
  at $9F87
Start26:
  rep #$20
  .a16
  lda $3C
  cmp $05
  sep #$20
  .a8
  bpl @right
  at $9F91
  lda #$40
  trb $33
  bra @face
@right:
  at $9F97
  lda #$40
  tsb $33
@face:
  at $9F9B
  stz $40
  lda $4B
  cmp #$03
  bne @walking
  at $9FA3
  lda $2B
  ora $2C
  bit #$04
  bne @jump
  at $9FAB
  lda #$0A
  sta $03
  at $9FAF
  rts
@jump:
  at $9FB0
  lda #$10
  sta $03
  lda #$03
  at $9FB6
  jsr SetPlayerAnim
  at $9FB9
  jsl B04_ANIM_START
  at $9FBD
  rts
@walking:
  at $9FBE
  lda $2B
  ora $2C
  bit #$04
  beq @air
  at $9FC6
  lda #$08
  sta $03
  lda #$01
  at $9FCC
  jsr SetPlayerAnim
  at $9FCF
  jsl B04_ANIM_START
  at $9FD3
  jsr SpeedByVariant
  at $9FD6
  rts
@air:
  at $9FD7
  inc $03
  inc $03
  at $9FDB
  jsr YAccel
  at $9FDE
  stz $1F
  rep #$20
  .a16
  stz $1A
  stz $1C
  sep #$20
  .a8
  inc $2F
  lda #$1A
  at $9FEC
  jsr SetPlayerAnim
  at $9FEF
  jsl B04_ANIM_START

; ---- $9FF3: step $0A, airborne in a jump (runs on into step $02 at $A00E) ----
  at $9FF3
Air26:
  rep #$20
  .a16
  lda $05
  sec
  sbc $3C
  bpl @abs
  at $9FFC
  eor #$FFFF
  inc a
@abs:
  at $A000
  cmp #$0002
  sep #$20
  .a8
  at $A005
  jsr $A121
  at $A008
  bcs @far
  at $A00A
  stz $1A
  stz $1B
@far:
  at $A00E
