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

  pad_to $92AF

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
