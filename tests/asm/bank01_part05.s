; Bank $01 $A800-$AFFF as the game's handler trees run it: the slot-13 subroutines
; and shared tail. Every routine is entered with D = its object record. Code that is
; not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B01_MIRROR_H    = $018CA4       ; negate A when the object faces right
B01_SOUND       = $01802B       ; sound request A
B02_ON_SCREEN   = $02D636       ; on-screen test, writes +$0E
B02_FREE_SMALL  = $02D859       ; free record of the small object list
B02_DELETE      = $02D933       ; delete the 64-byte record
B04_RANDOM      = $04BE35       ; random number in A
HALF_X_SPEED    = $06E18E       ; half the X speed of a spawned record, by 4 n
Y_SPEED         = $06E110       ; Y speed of a spawned record, by 4 n
FRAME_SOUNDS    = $BA2E         ; data bank: sound request by frame number - 1

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $A933

; ---- T5 slot 13 ----
  at $A933
Slot13Delete:
  .a8
  .i8
  dec a:$0A0D
  jml B02_DELETE

  pad_to $A962
  at $A962
Slot13Spawn:
  php
  sep #$20
  rep #$10
  .i16
  jsl B02_FREE_SMALL
  bne @done
  inc a:$0000,x
  lda #$0C
  sta a:$000A,x
  lda #$42
  sta a:$000B,x
  lda $11
  and #$F1
  sta a:$0011,x
  lda #$10
  jsl B01_MIRROR_H
  sta a:$001F,x
  lda #$F0
  sta a:$001E,x
  rep #$20
  .a16
  lda #$000C
  jsl B01_MIRROR_H
  clc
  adc $05
  sta a:$0005,x
  lda $08
  sta a:$0008,x
  txy
  jsl B04_RANDOM
  and #$0003
  clc
  adc #$0007
  bit $10
  bvc @facing
  clc
  adc #$0010
@facing:
  asl a
  asl a
  tax
  lda f:HALF_X_SPEED,x
  asl a
  sta a:$001A,y
  lda f:Y_SPEED,x
  sta a:$001C,y
@done:
  plp
  .a8
  .i8
  rts

  at $A9CB
Slot13Tail:
  sep #$30
  jsl B02_ON_SCREEN
  lda $0E
  bne @on
  lda #$0A
  sta $01
@on:
  lda $0F
  sta $37
  rtl

  at $A9DE
FrameSound:
  lda $0F
  bit #$7F
  beq @done
  cmp $37
  beq @done
  and #$7F
  dec a
  tax
  lda FRAME_SOUNDS,x
  bmi @done
  jsl B01_SOUND
@done:
  rts
  at $A9F6
