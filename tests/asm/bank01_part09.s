; Bank $01 $C800-$CFFF as the game's handler trees run it: the closing sub-states of
; the slot-32 tree and the objects of T5 slots 33/34, main-object types $37/$3A/$3B/$3C,
; small-object types $0D and $1B/$1C and T6 slot 8. Every routine is entered with
; D = its object record. Code that is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B04_ANIM_STEP   = $04B94A       ; advance the animation stream
B01_MIRROR_H    = $018CA4       ; negate A when the object faces right
B02_ON_SCREEN   = $02D636       ; on-screen test, writes +$0E
B02_ON_SCREEN_W = $02D611       ; widest on-screen test
B02_DELETE      = $02D933       ; delete the 64-byte record

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $C803

; ---- Slot-32 closing sub-states and placements ----
  at $C803
Close4:
  .a8
  .i8
  lda $39
  bne @step
  at $C807
  jml B02_DELETE
@step:
  at $C80B
  dec $39
  jsl B04_ANIM_STEP
  at $C811
  jsr PlaceClosing
  at $C814
  jml B02_ON_SCREEN

  at $C818
Close6:
  lda $17
  and #$7F
  sec
  sbc #$09
  cmp #$06
  bpl @full
  at $C823
  inc $17
  bra @place
@full:
  at $C827
  inc $02
  inc $02
  lda #$1E
  sta $37
@place:
  at $C82F
  jsr PlaceFixed
  at $C832
  jml B02_ON_SCREEN_W

  at $C836
Close8:
  dec $37
  bne @place
  at $C83A
  inc $02
  inc $02
@place:
  at $C83E
  jsr PlaceFixed
  at $C841
  jml B02_ON_SCREEN_W

  at $C845
Close10:
  dec $17
  lda $17
  cmp #$09
  beq @gone
  at $C84D
  bmi @gone
  at $C84F
  jsr PlaceFixed
  at $C852
  jml B02_ON_SCREEN_W
@gone:
  at $C856
  jml B02_DELETE

  at $C85A
PlaceClosing:
  rep #$20
  .a16
  lda $39
  and #$00FF
  asl a
  asl a
  asl a
  bit $10
  bvs @right
  at $C868
  eor #$FFFF
  inc a
@right:
  at $C86C
  sta a:$0000
  lda #$FFD4
  bit $10
  bvc @left
  at $C876
  eor #$FFFF
  inc a
@left:
  at $C87A
  clc
  adc a:$0CCD
  clc
  adc a:$0000
  sta $05
  lda #$0005
  clc
  adc a:$0CD0
  sta $08
  sep #$20
  .a8
  lda $02
  sta $38
  at $C893
  rts

  at $C894
PlaceFixed:
  rep #$20
  .a16
  lda #$FF94
  at $C899
  jsl B01_MIRROR_H
  at $C89D
  clc
  adc a:$0CCD
  sta $05
  lda #$0006
  clc
  adc a:$0CD0
  sta $08
  sep #$20
  .a8
  at $C8AE
  rts
