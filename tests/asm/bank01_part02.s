; Bank $01 $9000-$97FF as the game's handler trees run it: the later states of the
; slot-3 object, the slot-7, slot-16, slot-24 and slot-8 trees with their shared
; phases and common ending, and the start of the slot-30 tree. Every routine is
; entered with D = its object record. Code that is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

; Routines of other units, reached by long calls.
B04_ANIM_START  = $04B967       ; start animation sequence A of the set +$16
B04_ANIM_STEP   = $04B94A       ; advance the animation stream
B04_GFX_QUEUE   = $04BCA2       ; queue the current frame's graphics
B04_PROBE       = $04BE4F       ; terrain attribute at the probe point, in A
B04_COLLIDE     = $04C0F7       ; terrain collision, result in +$2B
B02_ON_SCREEN   = $02D636       ; on-screen test, writes +$0E
B02_MOVE_X      = $02D7F3       ; horizontal motion step
B02_MOVE_ACCEL  = $02D6F8       ; motion step with acceleration
B02_FREE_SMALL  = $02D859       ; free record of the small object list
B02_DELETE      = $02D933       ; delete the 64-byte record
B01_NEAR_PLAYER = $018B99       ; place the object relative to the player
B01_SOUND       = $01802B       ; sound request A
B01_MIRROR_H    = $018CA4       ; negate A when the object faces right
B02_FREE_MAIN   = $02D8C4       ; free record of $10D8-$1317
B02_FREE_0B48   = $02D873       ; free record of object list 0B48
B04_RANDOM      = $04BE35       ; next random byte in A, P kept
B04_EFFECT      = $04D6E0       ; standard effect at the object
CHILD_X         = $06B8AD       ; child placement tables, 3 rows of 4 words
CHILD_Y         = $06B8C5
CHILD_VX        = $06B8DD
CHILD_VY        = $06B8F5
PIECE_X         = $06B90D

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $901B

; ---- Slot 3: sub-states of state 2 ----
Sub2Table:
  .word Sub2Idle, Sub2Move

; $01:901F: sub-state 0, wait for the marked frame of animation 0.
  at $901F
Sub2Idle:
  .a8
  .i8
  lda $03
  bne @running
  inc $03
  stz $30
  lda #$00
  jsl B04_ANIM_START
@running:
  lda $0F
  bpl @step
  lda #$02
  sta $02
  stz $03
@step:
  jsl B04_ANIM_STEP
  jsl B01_NEAR_PLAYER
  rts

; $01:9040: sub-state 2, fly 8 pixels a frame the way the object faces.
  at $9040
Sub2Move:
  lda $03
  bne @moving
  inc $03
  stz $30
  rep #$21
  .a16
  lda #$0800
  bit $10
  bvs @right
  lda #$F800
@right:
  sta $1A
  sep #$20
  .a8
  lda #$01
  jsl B04_ANIM_START
  rts
@moving:
  jsl B02_MOVE_X
  jsl B04_ANIM_STEP
  rts

; ---- Slot 3: state 8, closing animation and removal ----
  at $9068
State8:
  ldx $02
  jmp (State8Table,x)
  at $906D
State8Table:
  .word State8Back, State8Play, State8Remove

  at $9073
State8Back:
  rep #$30
  .a16
  .i16
  lda $33
  sta $05
  lda $35
  sta $08
  sep #$30
  .a8
  .i8
  inc $30
  lda #$02
  sta $02
  jsl B02_ON_SCREEN
  lda #$02
  jsl B04_ANIM_START
  jsl B04_GFX_QUEUE
  rts

  at $9094
State8Play:
  lda $0F
  bpl @on
  lda #$04
  sta $02
@on:
  jsl B02_ON_SCREEN
  jsl B04_GFX_QUEUE
  jsl B04_ANIM_STEP
  rts

  at $90A9
State8Remove:
  dec $0A0D
  dec $0A55
  jsl B02_DELETE
  rts

; ---- Slot 3: state 4 ----
  at $90B4
State4:
  ldx $02
  jsr (State4Table,x)
  jsl B04_GFX_QUEUE
  jsl B02_ON_SCREEN
  rts
  at $90C2
State4Table:
  .word State4Back, State4Play

  at $90C6
State4Back:
  rep #$30
  .a16
  .i16
  lda $33
  sta $05
  lda $35
  sta $08
  sep #$30
  .a8
  .i8
  lda #$02
  sta $02
  inc $30
  lda #$03
  jsl B04_ANIM_START
  rts

  at $90DF
State4Play:
  lda $0F
  bpl @step
  lda #$08
  sta $01
  lda #$04
  sta $02
  rts
@step:
  jsl B04_ANIM_STEP
  rts

  ; $90F1-$9104: the slot-3 tree's shared tail, of another unit.
  pad_to $9105

; ---- Slot 3: child spawner ----
  at $9105
SpawnChild:
  rep #$10
  .i16
  lda $0A82
  cmp #$10
  bpl @done
  jsl B02_FREE_SMALL
  bne @done
  lda #$88
  sta a:$0000,x
  lda #$34
  sta a:$000A,x
  lda $11
  sta a:$0011,x
  lda $37
  sta a:$000B,x
  lda $18
  sta a:$0018,x
  stz a:$0010,x
  rep #$20
  .a16
  tdc
  sta a:$000C,x
  lda $05
  sta a:$0005,x
  lda $08
  sta a:$0008,x
@done:
  sep #$20
  .a8
  rts
  .i8

  pad_to $9143

; ---- Slot 7 ----
  at $9143
Slot7Root:
  ldx $01
  jmp (Slot7States,x)
  at $9148
Slot7States:
  .word Slot7Setup, Slot7Shared, Slot7Leave, Slot7Leave, Slot7Leave, Slot7End

; Set-up: a bit of $1F64, placed at the player; counted down at once or launched
; (built from its effects).
  at $9154
Slot7Setup:
  lda #$02
  sta $01
  jsr $A331
  sta $3C
  stz $18
  lda #$FF
  sta $10
  stz $30
  stz $12
  stz $37
  stz $3E
  lda $09E9
  and #$70
  ora #$06
  sta $11
  jsr $8C2F
  rep #$20
  .a16
  lda $08
  jsl $02DF16
  sep #$20
  .a8
  bcc @launch
  lda #$04
  sta $02
  inc $30
  lda #$14
  sta $38
  lda #$3C
  sta $39
  jmp Slot7Shared
@launch:
  rep #$20
  .a16
  lda $0A0F
  and #$000F
  ldx #$00
  cmp #$0000
  beq @speeds
  ldx #$04
  bit #$0008
  bne @speeds
  ldx #$08
  bit #$0004
  bne @speeds
  ldx #$00
@speeds:
  lda $B893,x
  bit $10
  bvs @facing
  eor #$FFFF
  inc a
@facing:
  sta $1A
  lda $B895,x
  sta $1C
  lda #$0020
  sta $1E
  lda #$B87F
  sta $20
  lda #$DE72
  sta $31
  sep #$20
  .a8
  lda #$05
  sta $16
  lda #$02
  jsl B04_ANIM_START
  jsl B04_GFX_QUEUE
  jmp CommonEnding

  pad_to $91F1

; ---- Shared sub-state dispatcher of state 2 ----
  at $91F1
Slot7Shared:
  ldx $02
  jmp (SharedSubs,x)
  at $91F6
SharedSubs:
  .word Falling, Landed, Countdown

; Falling phase: fall, look at the terrain, land.
  at $91FC
Falling:
  jsl B02_MOVE_ACCEL
  lda #$FA
  cmp $1D
  bmi @limited
  sta $1D
@limited:
  stz $2A
  jsl B04_PROBE
  cmp #$0E
  bne @collide
  jsr GridSnap
  sep #$20
  .a8
  ldx #$02
  lda #$07
  bra @landed
@collide:
  jsl B04_COLLIDE
  lda $2B
  bne @contact
  jsl B04_ANIM_STEP
  jsl B04_GFX_QUEUE
  jmp CommonEnding
@contact:
  lsr a
  bcs @side
  lsr a
  bcs @side
  lsr a
  bcs @up
  ldx #$01
  lda #$0A
  bra @landed
@up:
  ldx #$02
  lda #$07
  bra @landed
@side:
  lda $11
  eor #$40
  sta $11
  ldx #$00
  lda #$0B
@landed:
  stx $3A
  stz $3B
  jsl B04_ANIM_START
  lda #$01
  sta $30
  sta $37
  lda #$42
  jsl B01_SOUND
  inc $02
  inc $02
  jmp CommonEnding

  pad_to $926A

; Countdown phase: a burst now and then, then the end.
  at $926A
Countdown:
  lda $39
  bne @running
  lda #$0A
  sta $01
  rtl
@running:
  dec $39
  jsr Burst
  rtl

; Slot 7, states 4, 6 and 8.
  at $9279
Slot7Leave:
  lda $37
  beq @leaving
  lda #$02
  sta $01
  jmp Slot7Shared
@leaving:
  lda $3E
  bne @started
  lda #$01
  sta $3E
  inc a
  sta $3A
  stz $3B
  lda #$06
  jsl B04_ANIM_START
@started:
  jmp LandedSpawn

; Landed phase: make the landing children once, then the pieces and the animation.
  at $929A
Landed:
  lda $37
  bmi LandedSpawn
  lda $0F
  beq LandedSpawn
  bmi LandedSpawn
  lda $0B
  bne @checked
  jsr LandingChildren
@checked:
  lda #$FF
  sta $37
; ---- Landed phase, second and third entries (carried by the slot-24 tree) ----
  at $92AF
LandedSpawn:
  jsr $965B
  at $92B2
LandedStep:
  jsl B04_ANIM_STEP
  lda $0F
  bpl @alive
  lda $13
  cmp #$01
  bne @alive
  lda #$0A
  sta $01
@alive:
  jmp CommonEnding

; ---- Slot 7 end state, running into the slot-24 one ----
  at $92C7
Slot7End:
  lda $3C
  trb $1F64
  at $92CC
Slot24End:
  dec $0A0D
  jml B02_DELETE


; Landing children: up to four type-$18 records from one row of the tables.
  at $92D3
LandingChildren:
  php
  sep #$20
  rep #$10
  .i16
  lda #$04
  sta $3D
  rep #$20
  .a16
  lda $3A
  pha
  asl a
  asl a
  asl a
  sta $3A
  sep #$20
  .a8
@next:
  jsl B02_FREE_MAIN
  bne @full
  inc $0A0D
  txy
  lda #$01
  sta a:$0000,y
  lda #$18
  sta a:$000A,y
  lda #$0A
  sta a:$0030,y
  sta a:$0039,y
  lda $11
  sta a:$0011,y
  rep #$20
  .a16
  ldx $3A
  lda $05
  clc
  adc f:CHILD_X,x
  sta a:$0005,y
  lda $08
  clc
  adc f:CHILD_Y,x
  sta a:$0008,y
  lda f:CHILD_VX,x
  sta a:$001A,y
  lda f:CHILD_VY,x
  sta a:$001C,y
  inc $3A
  inc $3A
  sep #$20
  .a8
  dec $3D
  bne @next
@full:
  rep #$20
  .a16
  pla
  sta $3A
  plp
  .a8
  .i8
  rts

; Grid snap of the Y word: Y + k down to a multiple of 16, minus k.
  at $9340
GridSnap:
  rep #$20
  .a16
  lda $B887
  and #$00FF
  sta a:$0000
  lda $08
  clc
  adc a:$0000
  and #$FFF0
  sec
  sbc a:$0000
  sta $08
  rts
  .a8

; Small-object burst: three type-$0C records on every fourth count.
  at $935B
Burst:
  rep #$10
  .i16
  lda $38
  beq @done
  dec a
  sta $38
  and #$03
  bne @done
  ldy #$0003
@next:
  jsl B02_FREE_SMALL
  bne @done
  inc a:$0000,x
  lda #$0C
  sta a:$000A,x
  lda #$22
  sta a:$000B,x
  lda $11
  and #$0E
  sta a:$0011,x
  rep #$21
  .a16
  jsl B04_RANDOM
  and #$000F
  adc $05
  sec
  sbc #$0008
  sta a:$0005,x
  jsl B04_RANDOM
  and #$0007
  clc
  adc $08
  sta a:$0008,x
  sep #$20
  .a8
  dey
  bne @next
@done:
  sep #$30
  .i8
  rts

  pad_to $93AC

; ---- Slot 24 ----
  at $93AC
Slot24Root:
  ldx $01
  jmp (Slot24States,x)
  at $93B1
Slot24States:
  .word Slot24Setup, Slot24Active, Slot24Leave, Slot24Leave, Slot24Leave, Slot24End

  at $93BD
Slot24Setup:
  lda #$02
  sta $01
  lda #$FF
  sta $10
  stz $18
  stz $12
  rep #$20
  .a16
  bit $10
  bvs @facing
  lda #$0000
  sec
  sbc $1A
  sta $1A
@facing:
  lda #$0030
  sta $1E
  lda #$B8A3
  sta $20
  lda #$DE72
  sta $31
  sep #$20
  .a8
  lda #$05
  sta $16
  lda #$04
  jsl B04_ANIM_START
  jsl B04_GFX_QUEUE
  jmp CommonEnding

  at $93F9
Slot24Active:
  ldx $02
  jmp (Slot24Subs,x)
  at $93FE
Slot24Subs:
  .word Slot24Flight, Slot24Landed

  at $9402
Slot24Flight:
  lda $30
  beq @timer
  dec $30
@timer:
  jsl B02_MOVE_ACCEL
  lda #$FA
  cmp $1D
  bmi @fall
  sta $1D
@fall:
  lda $39
  beq @probe
  dec $39
  bra @animate
@probe:
  jsl B04_PROBE
  cmp #$0E
  beq @land
  cmp #$0D
  beq @land
  lda $09CC
  and #$01
  beq @animate
  jsl B04_COLLIDE
  lda $2B
  bne @land
@animate:
  jsl B04_ANIM_STEP
  jsl B04_GFX_QUEUE
  jmp CommonEnding
@land:
  inc $02
  inc $02
  lda #$01
  sta $30
  lda #$05
  jsl B04_ANIM_START
  jmp CommonEnding

  at $9453
Slot24Leave:
  lda #$04
  sta $02
  lda #$02
  sta $3A
  stz $3B
  at $945D
Slot24Landed:
  jmp LandedStep

; The common ending of the slot-7, slot-16 and slot-24 frames.
  at $9460
CommonEnding:
  jsl B02_ON_SCREEN
  lda $0E
  bne @shown
  lda #$0A
  sta $01
@shown:
  rtl
  at $946D

; ---- Slot 16 ----
Slot16Root:
  ldx $01
  jmp (Slot16States,x)
  at $9472
Slot16States:
  .word Slot16Setup, Slot16Active, Slot16Leave, Slot16Leave, Slot16Leave, Slot16End

; Set-up of the three kinds of slot-16 record (built from its effects).
  at $947E
Slot16Setup:
  lda #$02
  sta $01
  stz $18
  lda #$FF
  sta $10
  stz $30
  inc $0A55
  stz $12
  lda #$05
  sta $16
  lda #$72
  sta $31
  lda #$DE
  sta $32
  jsr $A331
  sta $3C
  lda $0B
  and #$7F
  beq @variant
  inc $0A0D
  lda #$04
  sta $02
  inc $37
  lda $0B
  and #$7F
  jsl B04_ANIM_START
  inc $3E
  rep #$20
  .a16
  lda #$B889
  sta $20
  sep #$20
  .a8
  jmp CommonEnding
@variant:
  stz $37
  stz $3E
  jsr $8C2F
  stz $3A
  stz $3B
  lda $09E9
  and #$70
  ora #$06
  sta $11
  lda #$05
  sta $39
  rep #$20
  .a16
  lda $08
  jsl $02DF16
  sep #$20
  .a8
  bcc @launch
  lda #$06
  sta $02
  inc $30
  lda #$14
  sta $38
  lda #$3C
  sta $39
  jmp Slot16Active
@launch:
  lda #$0C
  jsl B04_ANIM_START
  jsl B04_GFX_QUEUE
  stz $1F
  lda #$38
  sta $1E
  rep #$20
  .a16
  lda #$B875
  sta $20
  lda $0B
  and #$0080
  bne @second
  lda #$FF40
  jsl B01_MIRROR_H
  sta $1A
  lda #$0500
  sta $1C
  sep #$20
  .a8
  ldy #$80
  jsr Slot16Spawn
  bra @done
@second:
  .a16
  lda #$FE00
  jsl B01_MIRROR_H
  sta $1A
  lda #$0300
  sta $1C
  sep #$20
  .a8
  inc $0A0D
@done:
  jmp CommonEnding

  pad_to $9548
  at $9548
Slot16Active:
  ldx $02
  jmp (Slot16Subs,x)
  at $954D
Slot16Subs:
  .word FlightStart, Flight, Landed, Countdown

; Sub-state 0: wait for the launch animation's marked frame, then fly (built from its effects).
  at $9555
FlightStart:
  lda $0F
  bpl Flight
  inc $02
  inc $02
  lda #$00
  jsl B04_ANIM_START

; Sub-state 2: flight with bounces; each contact leaves a contact record (built from its effects).
  at $9563
Flight:
  jsl B04_ANIM_STEP
  jsl B04_GFX_QUEUE
  jsl B02_MOVE_ACCEL
  lda #$FB
  cmp $1D
  bmi @capped
  sta $1D
@capped:
  lda $0B
  and #$01
  and $09CC
  bne @collide
  jsl B04_PROBE
  cmp #$0E
  bne @collide
  jsr GridSnap
  sep #$20
  .a8
  lda #$0A
  sta $01
  bra @up
@collide:
  jsl B04_COLLIDE
  lda $2B
  bne @contact
  jmp CommonEnding
@contact:
  dec $39
  bne @counted
  ldy #$0A
  sty $01
@counted:
  lsr a
  bcs @side
  lsr a
  bcs @side
  lsr a
  bcs @up
  ldx #$01
  ldy #$0A
  rep #$20
  .a16
  lda #$FB00
  bra @thrown
@up:
  .a8
  ldx #$02
  ldy #$07
  rep #$20
  .a16
  lda #$0500
@thrown:
  sta $1C
  lda #$FF00
  jsl B01_MIRROR_H
  sta $1A
  bra @spawn
@side:
  .a8
  lda $11
  eor #$40
  sta $11
  rep #$20
  .a16
  lda #$0000
  sec
  sbc $1A
  sta $1A
  ldx #$00
  ldy #$0B
@spawn:
  sep #$20
  .a8
  stx $3A
  stz $3B
  jsr Slot16Spawn
  lda #$42
  jsl B01_SOUND
  jmp CommonEnding

  pad_to $95FC

; Slot 16, states 4, 6 and 8.
  at $95FC
Slot16Leave:
  lda $37
  beq @leaving
  lda #$02
  sta $01
  lda #$04
  sta $02
  jmp Slot7Shared
@leaving:
  lda $3E
  bne @started
  lda #$01
  sta $3E
  lda #$06
  jsl B04_ANIM_START
@started:
  jmp LandedSpawn

  at $961C
Slot16End:
  lda $3C
  trb $1F64
  dec $0A0D
  dec $0A55
  jml B02_DELETE

; Spawner: a record of this object's type with sub-type Y.
  at $962B
Slot16Spawn:
  sty a:$0000
  jsl B02_FREE_MAIN
  .i16
  bne @full
  inc a:$0000,x
  lda $0A
  sta a:$000A,x
  lda a:$0000
  sta a:$000B,x
  lda $11
  sta a:$0011,x
  rep #$20
  .a16
  lda $3A
  sta a:$003A,x
  lda $05
  sta a:$0005,x
  lda $08
  sta a:$0008,x
@full:
  sep #$30
  .a8
  .i8
  rts

; Piece spawner: three pieces on one frame in sixteen.
  at $965B
Pieces:
  php
  sep #$20
  rep #$10
  .i16
  lda $09CC
  and #$0F
  bne @done
  lda #$03
  sta $3D
  rep #$20
  .a16
  lda $3A
  pha
  and #$00FF
  asl a
  asl a
  asl a
  sta $3A
@next:
  rep #$20
  ldx $3A
  lda f:PIECE_X,x
  sta a:$0000
  lda f:CHILD_Y,x
  sta a:$0002
  jsr Piece
  inc $3A
  inc $3A
  sep #$20
  .a8
  dec $3D
  bne @next
  rep #$20
  .a16
  pla
  sta $3A
@done:
  plp
  .a8
  .i8
  rts

; One piece: a type-$10 record rising at $0100 plus a random fraction.
  at $969E
Piece:
  .a16
  .i16
  php
  sep #$20
  .a8
  jsl B02_FREE_SMALL
  bne @done
  inc a:$0000,x
  lda #$10
  sta a:$000A,x
  lda #$0D
  sta a:$000B,x
  lda #$10
  sta a:$0002,x
  lda $11
  and #$70
  sta a:$0011,x
  stz a:$0018,x
  rep #$20
  .a16
  lda a:$0000
  clc
  adc $05
  sta a:$0005,x
  lda a:$0002
  clc
  adc $08
  sta a:$0008,x
  stz a:$001A,x
  jsl B04_RANDOM
  and #$00FF
  clc
  adc #$0100
  sta a:$001C,x
@done:
  plp
  .a8
  .i8
  rts

; ---- Slot 8 ----
  at $96EA
Slot8Root:
  ldx $01
  jmp (Slot8States,x)
  at $96EF
Slot8States:
  .word Slot8Setup, Slot8Move, Slot8Back, Slot8End, Slot8End, $99FA

  at $96FB
Slot8Setup:
  lda #$02
  sta $01
  lda #$FF
  sta $10
  stz $18
  stz $12
  stz $30
  inc $0A61
  lda $09E9
  and #$70
  ora #$06
  sta $11
  jsl B01_NEAR_PLAYER
  rep #$20
  .a16
  lda #$FD00
  jsl B01_MIRROR_H
  sta $1A
  stz $1C
  lda #$B925
  sta $20
  lda #$DFDC
  sta $31
  sep #$20
  .a8
  lda #$06
  sta $16
  lda #$00
  jsl B04_ANIM_START
  jsl B04_GFX_QUEUE
  jml B02_ON_SCREEN

  at $9744
Slot8Move:
  jsl B04_ANIM_STEP
  jsl B02_MOVE_X
  bra ScreenExit

  at $974E
Slot8Back:
  lda #$02
  sta $01
  lda $1A
  eor #$FF
  sbc f:$1A851A,x
  lda #$00
  sbc a:$1C85,x
  bra ScreenExit

  at $9761
Slot8End:
  lda $02
  bne @becomes
  sep #$30
  lda #$0A
  sta $01
  jsl B04_EFFECT
  rtl
@becomes:
  lda #$1E
  sta $0A
  lda $00
  ora #$40
  sta $00
  stz $01
  stz $02
  lda #$02
  sta $12
  lda #$01
  jsl B04_ANIM_START
  lda #$3B
  jsl B01_SOUND
  rep #$30
  .a16
  .i16
  ldx $38
  lda a:$0005,x
  sta $05
  lda a:$0008,x
  sta $08
  .a8
  .i8

; Screen-exit tail of the slot-8 and slot-30 frames.
  at $979C
ScreenExit:
  sep #$30
  lda $0E
  bne @shown
  lda #$0A
  sta $01
  rtl
@shown:
  jml B02_ON_SCREEN

; ---- Slot 30 ----
  at $97AB
Slot30Root:
  ldx $01
  jmp (Slot30States,x)
  at $97B0
Slot30States:
  .word $97BC, Slot30Active, $99EF, $99EF, $99EF, $99FA

  at $97BC
Slot30Start:
  inc $01
  inc $01
  rep #$10
  .i16
  jsl B02_FREE_0B48
  bne @full
  inc a:$0000,x
  lda #$03
  sta a:$000A,x
  lda $03
  sta a:$000B,x
  ; The finder leaves A = 0, so the transfer below takes a zero high byte into Y.
  lda $03
  dec a
  dec a
  lsr a
  tay
  lda $B939,y
  sta $37
  stz $3E
  rep #$20
  .a16
  tdc
  sta a:$000C,x
@full:
  sep #$30
  .a8
  .i8
  at $97EA
Slot30Active:
  ldx $02
  jmp (Slot30Subs,x)
  at $97EF
Slot30Subs:
  .word Slot30Opening, $982A, $98C2, $98E7

  at $97F7
Slot30Opening:
  jsl B04_ANIM_STEP
  lda $0F
  bpl @open
  stz $30
  lda $03
  sta $02
  stz $03
  stz $1F
  stz $1E
  stz $1C
  stz $1D
  lda $02
  cmp #$06
  beq @falls
  stz $1A
  stz $1B
@falls:
  lda #$02
  jsl B04_ANIM_START
  lda #$2F
  sta $20
  lda #$B9
  sta $21
@open:
  jmp ScreenExit
  at $982A
