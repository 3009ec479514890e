; Bank $01 $9800-$9FFF as the game's handler trees run it: the slot-30 flight, target
; search and leave steps, the slot-9 and slot-27 trees. Every routine is entered with
; D = its object record. Code that is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B04_ANIM_STEP   = $04B94A       ; advance the animation stream
B04_COLLIDE     = $04C0F7       ; terrain collision, result in +$2B
B04_DIRECTION   = $04D323       ; direction from ($0000,$0002) to ($0004,$0006)
B02_MOVE        = $02D78E       ; motion step
B02_MOVE_ACCEL  = $02D6F8       ; motion step with acceleration
B02_DELETE      = $02D933       ; delete the 64-byte record
B04_ANIM_START  = $04B967       ; start animation sequence A of the set +$16
B04_RANDOM      = $04BE35       ; next random byte in A, P kept
B02_ON_SCREEN   = $02D636       ; on-screen test, writes +$0E
B02_FREE_MAIN   = $02D8C4       ; free record of $10D8-$1317
B01_SOUND       = $01802B       ; sound request A
B00_TRANSFER    = $00872F       ; transfer-list descriptor Y
B04_CHARGE      = $04A556       ; charge the player's counter; carry set when empty
B01_MIRROR_V    = $018CB3       ; negate A when the object is flipped vertically
B01_MIRROR_H    = $018CA4       ; negate A when the object faces right
B02_FREE_SMALL  = $02D859       ; free record of the small object list
FRAGMENTS       = $019FA0       ; fragment lists: direction, X offset, Y offset; $FF ends
SCREEN_EXIT     = $979C         ; screen-exit tail of the slot-8 and slot-30 frames
PHASE_SPEED     = $06E10E       ; 32 speed pairs while searching
AIM_SPEED       = $06E18E       ; speed pairs by direction
DAMAGE          = $06E4A5       ; damage table: a word offset per class, then bytes
CANDIDATES      = $7FB800       ; the search's candidate list

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $982A

; ---- Slot 30: steering flight ----
  at $982A
Slot30Flight:
  .a8
  .i8
  inc $37
  lda $37
  cmp #$B4
  bcc @young
  jmp Slot30Leave
@young:
  lda $03
  beq @searching
  lda $37
  and #$03
  bne @move
  bra @aim
@searching:
  lda $37
  and #$03
  bne @move
  rep #$30
  .a16
  .i16
  jsr FindTarget
  bcc @none
  sta $3A
  sep #$20
  .a8
  inc $03
@aim:
  rep #$30
  .a16
  .i16
  ldx $3A
  lda $05
  sta a:$0000
  lda $08
  sta a:$0002
  lda a:$0005,x
  sta a:$0004
  lda a:$0008,x
  sta a:$0006
  jsl B04_DIRECTION
  and #$00FF
  asl a
  asl a
  tax
  lda f:AIM_SPEED,x
  asl a
  sta $1A
  lda f:AIM_SPEED+2,x
  asl a
  sta $1C
@move:
  sep #$20
  .a8
  jsl B02_MOVE
  jsl B04_ANIM_STEP
  jmp SCREEN_EXIT
@none:
  .a16
  .i16
  sep #$30
  .a8
  .i8
  lda $3E
  inc a
  and #$1F
  sta $3E
  asl a
  asl a
  tax
  rep #$20
  .a16
  lda f:PHASE_SPEED,x
  lsr a
  bit #$4000
  beq @x_positive
  ora #$8000
@x_positive:
  sta $1A
  lda f:PHASE_SPEED+2,x
  lsr a
  bit #$4000
  beq @y_positive
  ora #$8000
@y_positive:
  sta $1C
  jmp SCREEN_EXIT
  .a8
  .i8

; ---- Slot 30: stay ----
  at $98C2
Slot30Stay:
  rep #$10
  .i16
  lda $03
  bne @counting
  inc $03
  lda #$2F
  sta $20
  lda #$B9
  sta $21
  jsl B04_ANIM_STEP
  jmp SCREEN_EXIT
@counting:
  dec $37
  bne @stays
  jmp Slot30Leave
@stays:
  jsl B04_ANIM_STEP
  jmp SCREEN_EXIT

; ---- Slot 30: fall ----
  at $98E7
Slot30Fall:
  rep #$10
  ldx $38
  lda a:$0021,x
  bpl @own
  sta $21
  lda a:$0020,x
  sta $20
@own:
  dec $37
  beq @leave
  lda #$20
  sta $1E
  jsl B02_MOVE_ACCEL
  jsl B04_COLLIDE
  lda $2B
  bit #$03
  bne @leave
  and #$04
  beq @flying
  stz $1C
  stz $1D
@flying:
  lda #$2F
  sta $20
  lda #$B9
  sta $21
  jsl B04_ANIM_STEP
  jmp SCREEN_EXIT
@leave:
  jmp Slot30Leave

; ---- Slot 30: target search ----
  at $9927
FindTarget:
  .a16
  .i16
  ldx #$0000
  stx $3C
  lda $0A
  and #$00FF
  sta a:$0000
  ldy #$0D18
@record:
  cpy $38
  beq @next
  sep #$20
  .a8
  lda a:$0000,y
  beq @next8
  lda a:$000E,y
  beq @next8
  lda a:$0001,y
  cmp #$02
  bne @next8
  rep #$20
  .a16
  lda a:$0028,y
  and #$00FF
  asl a
  tax
  lda f:DAMAGE,x
  clc
  adc a:$0000
  tax
  sep #$20
  .a8
  lda f:DAMAGE,x
  rep #$20
  .a16
  beq @next
  ldx $3C
  tya
  sta f:CANDIDATES,x
  inx
  inx
  stx $3C
  bra @next
@next8:
  rep #$20
@next:
  tya
  clc
  adc #$0040
  tay
  cpy #$10D8
  bcc @record
  lda $3C
  bne @closest
  clc
  rts
@closest:
  ldx #$0000
  ldy #$0000
  stx a:$0010
  lda #$7FFF
  sta a:$0000
  sta a:$0002
@candidate:
  lda f:CANDIDATES,x
  tax
  lda a:$0005,x
  sec
  sbc $05
  bpl @dx
  eor #$FFFF
  inc a
@dx:
  sta a:$0004
  lda a:$0008,x
  sec
  sbc $08
  bpl @dy
  eor #$FFFF
  inc a
@dy:
  sta a:$0006
  lda a:$0004
  cmp a:$0000
  bcs @farther
  lda a:$0006
  cmp a:$0002
  bcs @farther
  sta a:$0002
  lda a:$0004
  sta a:$0000
  txy
@farther:
  lda a:$0010
  inc a
  inc a
  sta a:$0010
  tax
  cpx $3C
  bcc @candidate
  tyx
  lda f:CANDIDATES,x
  sec
  rts

  pad_to $99EF

; ---- Slot 30 and slot 8: leave and delete ----
  at $99EF
Slot30Leave:
  sep #$20
  .a8
  lda #$0A
  sta $01
  inc $30
  stz $02
  rtl

  at $99FA
Slot30Delete:
  .i8
  lda $02
  bne @delete
  inc $02
  rtl
@delete:
  dec $0A0D
  dec $0A61
  jml B02_DELETE
  at $9A0B

; ---- Slot 9 ----
Slot9Root:
  ldx $01
  jmp (Slot9States,x)
  at $9A10
Slot9States:
  .word Slot9Setup, Slot9Active, Slot9Drop, Slot9Resume, Slot9Drop, Slot9Close

; Set-up: the leader makes two members; each takes the speeds of its row.
  at $9A1C
Slot9Setup:
  lda #$02
  sta $01
  lda #$FF
  sta $10
  sta $27
  stz $18
  stz $12
  inc $30
  lda #$80
  sta $3A
  stz $37
  stz $3F
  lda $09E9
  and #$30
  ora #$06
  sta $11
  lda $0B
  bne @member
  lda $0A
  sta a:$0000
  lda #$01
  jsr MakeRecord
  lda #$02
  jsr MakeRecord
  lda #$3C
  jsl B01_SOUND
  ldy #$38
  jsl B00_TRANSFER
@member:
  lda #$0B
  sta $16
  lda #$00
  jsl B04_ANIM_START
  lda #$08
  sta $38
  lda $0B
  asl a
  asl a
  tax
  rep #$20
  .a16
  lda $B998,x
  sta $1A
  lda $B99A,x
  sta $1C
  lda $09DD
  sta $05
  lda $09E0
  clc
  adc #$FFF8
  sta $08
  lda $09DD
  sta $3B
  lda $09E0
  sta $3D
  lda #$B93C
  sta $20
  lda #$E076
  sta $31
  jml B02_ON_SCREEN
  .a8

; Record creator: a record of type $0000 with sub-type A in $10D8-$1317.
  at $9AA1
MakeRecord:
  php
  sep #$20
  rep #$10
  .i16
  sta a:$0001
  jsl B02_FREE_MAIN
  beq @free
  plp
  sec
  rts
@free:
  inc $0A0D
  lda #$48
  sta a:$0000,x
  lda a:$0000
  sta a:$000A,x
  lda $11
  sta a:$0011,x
  lda a:$0001
  sta a:$000B,x
  stz a:$0001,x
  plp
  clc
  rts
  .i8

; State 2: the sub-states, unless the player is in sub-state $2C.
  at $9AD1
Slot9Active:
  lda $09DA
  cmp #$2C
  bne @run
  lda #$0A
  sta $01
  rtl
@run:
  ldx $02
  jmp (Slot9Subs,x)
  at $9AE2
Slot9Subs:
  .word MoveOut, Hold, HoldTurn, Fall

; Sub-state 0: move out with the player, then hold.
  at $9AEA
MoveOut:
  jsl B04_ANIM_STEP
  jsl B02_MOVE
  jsr FollowPlayer
  dec $38
  beq @expired
  jml B02_ON_SCREEN
@expired:
  inc $02
  inc $02
  lda #$02
  sta $39
  lda #$1E
  sta $38
  stz $30
  lda #$01
  jsl B04_ANIM_START
  jml B02_ON_SCREEN

; Sub-state 2: hold, then a type-$1B record and sub-state 4.
  at $9B15
Hold:
  jsr HoldCounter
  jsr FollowPlayer
  jsr GroupTest
  bcs FallSetup
  jsl B04_ANIM_STEP
  dec $38
  beq @expired
  jml B02_ON_SCREEN
@expired:
  inc $02
  inc $02
  lda #$04
  sta $39
  lda #$26
  sta $38
  lda #$40
  trb $3A
  rep #$10
  lda #$1B
  sta a:$0000
  lda $0B
  jsr MakeRecord
  jml B02_ON_SCREEN

; Sub-state 4: hold, then turn around or fall (built from its effects).
  at $9B4C
HoldTurn:
  jsr HoldCounter
  jsr FollowPlayer
  jsr GroupTest
  bcs FallSetup
  jsl B04_ANIM_STEP
  dec $38
  beq @expired
  jml B02_ON_SCREEN
@expired:
  lda $0B
  bne @member
  jsr TryTurn
  bcs FallSetupKeep
  jml B02_ON_SCREEN
@member:
  lda $10DA
  bne FallSetupKeep
  jsr Turn
  jml B02_ON_SCREEN

  pad_to $9B7E

; Fall set-up (behind the hold sub-state).
  at $9B7E
FallSetup:
  stz $3A
  at $9B80
FallSetupKeep:
  lda #$1B
  sta a:$0000
  lda $0B
  ora #$10
  jsr MakeRecord
  lda #$02
  sta $01
  lda #$06
  sta $02
  sta $39
  jsl B04_RANDOM
  and #$07
  clc
  adc #$0A
  sta $38
  inc $30
  lda #$02
  jsl B04_ANIM_START
  stz $1F
  lda #$20
  sta $1E
  stz $1A
  stz $1B
  stz $1C
  stz $1D
  jml B02_ON_SCREEN

; Sub-state 6: ride with the player, then fall.
  at $9BBB
Fall:
  lda $38
  beq @falls
  dec $38
  jsr FollowPlayer
  jml B02_ON_SCREEN
@falls:
  lda $0E
  bne @shown
  lda #$0A
  sta $01
  rtl
@shown:
  rep #$20
  .a16
  lda #$FC00
  cmp $1C
  bmi @limited
  sta $1C
@limited:
  jsl B02_MOVE_ACCEL
  jml B02_ON_SCREEN
  .a8

; Hold counter: bit 6 of +$3A once the hold condition has held for four frames.
  at $9BE4
HoldCounter:
  sep #$20
  lda $09FF
  and #$7F
  beq @reset
  lda $09DA
  cmp #$1E
  beq @reset
  cmp #$18
  beq @reset
  lda $0A13
  and #$40
  beq @done
  lda $37
  bmi @done
  inc $37
  lda $37
  cmp #$04
  bmi @done
  lda #$40
  tsb $3A
  rts
@reset:
  stz $37
  lda #$40
  trb $3A
@done:
  rts

; Turn-around attempt: refused (carry set) unless the hold was reached and paid for.
  at $9C17
TryTurn:
  php
  sep #$20
  lda $09FF
  and #$7F
  beq @refuse
  lda $09DA
  cmp #$1E
  beq @refuse
  cmp #$18
  beq @refuse
  stz $37
  lda $3F
  cmp #$03
  bpl @refuse
  cmp #$02
  bmi @counting
  lda #$80
  sta $37
@counting:
  bit $3A
  bvc @refuse
  lda #$00
  jsl B04_CHARGE
  bcs @refuse
  inc $3F
  bra TurnJoin
@refuse:
  lda #$40
  trb $3A
  plp
  sec
  rts

; Turn-around: flip vertically and fly back with the mirrored speeds of the row.
  at $9C53
Turn:
  php
  sep #$20
  at $9C56
TurnJoin:
  lda $11
  eor #$80
  sta $11
  inc $30
  lda #$00
  sta $02
  lda #$10
  sta $38
  lda #$00
  jsl B04_ANIM_START
  rep #$30
  .a16
  .i16
  lda $0B
  and #$00FF
  asl a
  asl a
  tax
  lda $B9A4,x
  jsl B01_MIRROR_V
  sta $1A
  lda $B9A6,x
  jsl B01_MIRROR_V
  sta $1C
  plp
  .a8
  .i8
  clc
  rts

  pad_to $9C8B

; Group test: carry set when one of the three records has left the group.
  at $9C8B
GroupTest:
  sep #$20
  bit $1112
  bpl @missing
  bit $1152
  bpl @missing
  bit $1192
  bpl @missing
  clc
  rts
@missing:
  sec
  rts

; Player follow step: move by the player's movement since the last call.
  at $9CA0
FollowPlayer:
  rep #$20
  .a16
  lda $09DD
  sec
  sbc $3B
  clc
  adc $05
  sta $05
  lda $09E0
  sec
  sbc $3D
  clc
  adc $08
  sta $08
  lda $09DD
  sta $3B
  lda $09E0
  sta $3D
  sep #$20
  .a8
  rts

  pad_to $9CC5

; State 6: back to the sub-state it left.
  at $9CC5
Slot9Resume:
  lda #$02
  sta $01
  lda $39
  sta $02
  jmp Slot9Active

; States 4 and 8: drop out of the group.
  at $9CD0
Slot9Drop:
  jmp FallSetup

; ---- Slot 27 ----
  at $9CD3
Slot27Root:
  ldx $01
  jmp (Slot27States,x)
  at $9CD8
Slot27States:
  .word $9CE4, Slot27Active, BreakUp, Slot27Restart, BreakUp, Slot9Close

  at $9CE4
Slot27Setup:
  lda #$02
  sta $01
  lda #$FF
  sta $10
  sta $27
  stz $18
  stz $12
  lda #$0B
  sta $16
  rep #$20
  .a16
  lda #$E076
  sta $31
  lda $0B
  and #$00F0
  bne @launched
  lda $0B
  and #$000F
  beq @first_set
  lda #$B944
  bra @set
@first_set:
  lda #$B940
@set:
  sta $20
  sep #$20
  .a8
  stz $02
  stz $39
  lda #$3D
  jsl B01_SOUND
  lda #$1E
  sta $38
  inc $30
  stz $3A
  lda #$40
  trb $11
  ldx $0B
  lda $B983,x
  bpl @pinned_face
  and #$7F
  pha
  lda #$40
  tsb $11
  pla
@pinned_face:
  jsl B04_ANIM_START
  brl PlaceA
@launched:
  sep #$30
  lda #$3E
  jsl B01_SOUND
  lda #$04
  sta $02
  sta $39
  stz $3A
  stz $30
  lda #$40
  trb $11
  lda $0B
  and #$0F
  tax
  lda $B995,x
  bpl @launched_face
  and #$7F
  pha
  lda #$40
  tsb $11
  pla
@launched_face:
  jsl B04_ANIM_START
  lda #$80
  trb $11
  lda a:$10E9
  bpl @upright
  lda #$80
  tsb $11
@upright:
  lda $0B
  and #$0F
  tax
  lda $06B980,x
  asl a
  asl a
  tax
  rep #$20
  .a16
  lda AIM_SPEED,x
  asl a
  asl a
  sta $1A
  lda AIM_SPEED + 2,x
  asl a
  asl a
  jsl B01_MIRROR_V
  sta $1C
  brl PlaceB
  .a8
  ; The set-up as described ends three bytes short of $9DA4; nothing within it is
  ; placed by a known address, so the spare bytes stay unknown.
  pad_to $9DA4

  at $9DA4
Slot27Active:
  ldx $02
  jmp (Slot27Subs,x)
  at $9DA9
Slot27Subs:
  .word Countdown27, Second27, Pinned27, Flight27

; Sub-state 0: count down pinned, then the second sequence.
  at $9DB1
Countdown27:
  jsr GroupTest
  bcc Countdown27Whole
BreakUpJump:
  jmp BreakUp
Countdown27Whole:
  lda $0F
  beq Countdown27Frame
  stz $30
Countdown27Frame:
  dec $38
  beq Countdown27Over
  jsl B04_ANIM_STEP

; Placement A: pinned at the player by the row of the sub-type.
  at $9DC7
PlaceA:
  lda $0B
  asl a
  asl a
  tax
  rep #$20
  .a16
  lda $B989,x
  clc
  adc $09DD
  sta $05
  lda $B98B,x
  jsl B01_MIRROR_V
  clc
  adc $09E0
  sta $08
  jml B02_ON_SCREEN
  .a8
Countdown27Over:
  inc $02
  inc $02
  lda $02
  sta $39
  lda #$40
  trb $11
  lda $0B
  and #$0F
  tax
  lda $B986,x
  bpl Countdown27Facing
  and #$7F
  pha
  lda #$40
  tsb $11
  pla
Countdown27Facing:
  jsl B04_ANIM_START
  bra PlaceA

; Sub-state 2: the second sequence to its end.
  at $9E0C
Second27:
  jsr GroupTest
  bcc @whole
  jmp BreakUp
@whole:
  lda $0F
  beq @frame
  inc $30
@frame:
  jsl B04_ANIM_STEP
  lda $0F
  bpl PlaceA
  lda $13
  cmp #$01
  bne PlaceA
  lda #$0A
  sta $01
  rtl

; Sub-state 4: the launched variant, pinned until its sequence ends.
  at $9E2D
Pinned27:
  jsr GroupTest
  bcc @whole
  jmp BreakUp
@whole:
  jsl B04_ANIM_STEP
  jsr CollisionSet
  lda $0F
  bpl PlaceB
  lda $13
  cmp #$01
  bne PlaceB
  inc $02
  inc $02
  lda $02
  sta $39

; Placement B: at the player by the row of the low nibble of the sub-type.
  at $9E4E
PlaceB:
  rep #$30
  .a16
  .i16
  lda $0B
  and #$000F
  asl a
  asl a
  tax
  lda $B9B0,x
  clc
  adc $09DD
  sta $05
  lda $B9B2,x
  jsl B01_MIRROR_V
  clc
  adc $09E0
  sta $08
  jml B02_ON_SCREEN
  .a8
  .i8

; Sub-state 6: flight.
  at $9E72
Flight27:
  jsl B04_ANIM_STEP
  jsr CollisionSet
  lda $0E
  bne @shown
  lda #$0A
  sta $01
  rtl
@shown:
  jsl B02_MOVE
  jml B02_ON_SCREEN

; Collision-set chooser by the frame number.
  at $9E8A
CollisionSet:
  php
  rep #$20
  .a16
  lda $0B
  and #$000F
  bne @launched
  lda $0F
  and #$007F
  asl a
  asl a
  clc
  adc #$B968
  bra @store
@launched:
  lda $13
  lsr a
  bcs @by_frame
  lda $0F
  and #$0030
  beq @by_frame
  sec
  sbc #$0010
  lsr a
  lsr a
  clc
  adc #$B95C
  sta $20
  plp
  rts
@by_frame:
  lda $0F
  and #$007F
  asl a
  asl a
  clc
  adc #$B948
@store:
  sta $20
  plp
  .a8
  rts

; State 6: restart in state 2.
  at $9ECA
Slot27Restart:
  lda #$02
  sta $01
  jmp Slot27Active

; Break-up into the fragments listed for the frame.
  at $9ED1
BreakUp:
  sep #$20
  lda #$0A
  sta $01
  rep #$30
  .a16
  .i16
  lda $17
  and #$007F
  sec
  sbc #$000A
  tax
  lda f:$019FA0,x
  and #$00FF
  sta $3B
@next:
  ldx $3B
  sep #$20
  .a8
  lda f:$019FA0,x
  cmp #$FF
  bne @fragment
  rtl
@fragment:
  rep #$20
  .a16
  jsr $9F08
  lda $3B
  clc
  adc #$0003
  sta $3B
  bra @next
  .a8
  .i8

; One fragment from the list entry at +$3B (built from its effects).
  at $9F08
Fragment:
  .a16
  .i16
  php
  sep #$20
  .a8
  rep #$10
  jsl B02_FREE_SMALL
  beq @free
  plp
  rts
@free:
  txy
  ldx $3B
  lda #$48
  sta a:$0000,y
  lda #$10
  sta a:$000A,y
  lda #$11
  sta a:$000B,y
  lda $11
  sta a:$0011,y
  lda $18
  sta a:$0018,y
  lda #$00
  sta a:$0001,y
  lda #$1C
  sta a:$0002,y
  rep #$20
  .a16
  lda f:FRAGMENTS,x
  and #$00FF
  asl a
  asl a
  tax
  lda f:AIM_SPEED,x
  asl a
  asl a
  jsl B01_MIRROR_H
  sta a:$001A,y
  lda f:AIM_SPEED+2,x
  asl a
  asl a
  jsl B01_MIRROR_V
  sta a:$001C,y
  ldx $3B
  lda f:FRAGMENTS+1,x
  and #$00FF
  bit #$0080
  beq @x_positive
  ora #$FF00
@x_positive:
  jsl B01_MIRROR_H
  clc
  adc $05
  sta a:$0005,y
  lda f:FRAGMENTS+2,x
  and #$00FF
  bit #$0080
  beq @y_positive
  ora #$FF00
@y_positive:
  jsl B01_MIRROR_V
  clc
  adc $08
  sta a:$0008,y
  plp
  rts
  .a8
  .i8

  pad_to $9F97

; State $0A: close.
  at $9F97
Slot9Close:
  stz $0B
  dec $0A0D
  jml B02_DELETE

