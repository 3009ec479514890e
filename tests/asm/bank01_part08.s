; Bank $01 $C000-$C7FF as the game's handler trees run it: the collision-set
; selection and the contact spawn of slot 23. Every routine is entered with D = its
; object record. Code that is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B01_MIRROR_H    = $018CA4       ; negate A when the object faces right
B01_SOUND       = $01802B       ; sound request A
B02_FREE_SMALL  = $02D859       ; free record of the small object list
B02_DELETE      = $02D933       ; delete the current record

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $C030

; ---- Slot 23: collision set and contact spawn ----
  at $C030
CollisionSet:
  .a8
  .i8
  rep #$20
  .a16
  lda $17
  and #$007F
  sec
  sbc #$000C
  asl a
  asl a
  clc
  adc #$BAEE
  sta $20
  sep #$20
  .a8
  rts

  at $C046
ContactSpawn:
  php
  sep #$20
  rep #$10
  .i16
  jsl B02_FREE_SMALL
  bne @done
  lda #$88
  sta a:$0000,x
  lda #$10
  sta a:$000A,x
  lda #$0B
  sta a:$000B,x
  lda $11
  eor #$40
  ora #$30
  sta a:$0011,x
  stz a:$0001,x
  stz a:$0002,x
  lda $18
  sta a:$0018,x
  rep #$20
  .a16
  lda #$0004
  jsl B01_MIRROR_H
  clc
  adc $05
  sta a:$0005,x
  lda $08
  clc
  adc #$FFFC
  sta a:$0008,x
  lda #$0045
  jsl B01_SOUND
@done:
  plp
  .a8
  .i8
  rts
  at $C095

; ---- T5 slots 25 and 26: follower of the slot-0CC8 object ----
FollowerRoot:
  ldx $01
  jmp (FollowerStates,x)

  at $C09A
FollowerStates:
  .word FollowerSetUp, FollowerStep, FollowerStep, FollowerStep, FollowerStep

  at $C0A4
FollowerSetUp:
  lda #$02
  sta $01
  dec a
  sta $0E
  stz $1A
  stz $1B

  at $C0AF
FollowerStep:
  stx $30
  lda a:$0CD7
  bit #$40
  bne @goes_on
  jml B02_DELETE
@goes_on:
  bit #$08
  beq @type_kept
  lda #$1A
  sta $0A
@type_kept:
  stz $30
  lda a:$0CD9
  sta $11
  rep #$20
  .a16
  lda a:$0CD7
  and #$0030
  lsr a
  lsr a
  clc
  adc #$BB0A
  sta $20
  lda a:$0CCD
  sta $05
  lda a:$0CD0
  sta $08
  sep #$20
  .a8
  rtl
