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
