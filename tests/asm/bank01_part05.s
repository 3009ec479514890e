; Bank $01 $A800-$AFFF as the game's handler trees run it: the further states of
; slot 13 with its subroutines and shared tails. Every routine is entered with D = its object record. Code that is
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
B02_MOVE_ACCEL8 = $02D6F8       ; motion step with the byte accelerations
B02_MOVE_X      = $02D7F3       ; horizontal motion step
B02_SPAWN       = $02D9A8       ; create a record of type $37 and sub-type A
B04_ANIM_START  = $04B967       ; start entry A of the animation +$16
B04_ANIM_STEP   = $04B94A       ; advance the animation stream
B04_COLLIDE     = $04C0F7       ; terrain collision, result in +$2B
B04_CHILD       = $04D757       ; child record at +$33/+$35
S13_GRAVITY     = $06BA1E       ; slot 13: Y acceleration by variant
S13_BOUNCE      = $06BA20       ; slot 13: Y speed word by variant
S13_FLOOR       = $06BA2A       ; slot 13: lowest Y speed word by variant
S13_CLOSE_SOUND = $BA31         ; data bank: the sound request of the closing records
FRAME_SOUNDS    = $BA2E         ; data bank: sound request by frame number - 1

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $A80E

; ---- T5 slot 13 ----
  at $A80E
Slot13Rebound:
  .a8
  .i8
  lda #$08
  sta $30
  at $A812
Slot13Bounce:
  stz $1F
  ldx $39
  lda f:S13_GRAVITY,x
  sta $1E
  lda $3B
  bne Slot13Close
  jsr Slot13Records
  lda #$02
  sta $3B
  sta $01
  lda #$04
  sta $02
  lda #$05
  jsl B04_ANIM_START
  rep #$30
  .a16
  .i16
  lda $1A
  eor #$FFFF
  inc a
  sta $1A
  and #$C000
  sta $3E
  lda $1A
  lsr a
  lsr a
  ora $3E
  sta $1A
  lda $39
  and #$00FF
  asl a
  tax
  lda f:S13_BOUNCE,x
  sta $1C
  lda f:S13_FLOOR,x
  sta $3C
  lda #$B9EA
  sta $20
  jmp Slot13Tail
  .a8
  .i8

  pad_to $A869
  at $A869
Slot13Child:
  jsl B04_CHILD
  lda #$08
  sta $30
  at $A871
Slot13Close:
  lda #$0A
  sta $01
  rtl

  pad_to $A878
  at $A878
Slot13Fall:
  jsl B02_MOVE_ACCEL8
  rep #$20
  .a16
  lda $3C
  cmp $1C
  bmi @kept
  sta $1C
@kept:
  sep #$20
  .a8
  jsl B04_COLLIDE
  lda $2B
  and #$04
  beq @tail
  inc $02
  inc $02
@tail:
  jmp Slot13Tail

  at $A899
Slot13FirstAnim:
  jsl B04_COLLIDE
  lda $2B
  and #$04
  beq Slot13Closing
  jsl B04_ANIM_STEP
  jsr FrameSound
  lda $0F
  bpl @tail
  inc $02
  inc $02
  lda $39
  asl a
  sta $3E
  clc
  adc #$06
  jsl B04_ANIM_START
@tail:
  jmp Slot13Tail

  at $A8C1
Slot13SecondAnim:
  jsl B04_COLLIDE
  lda $2B
  and #$04
  bne @standing
  jmp Slot13Closing
@standing:
  jsl B04_ANIM_STEP
  jsr FrameSound
  lda $0F
  bpl @tail
  inc $02
  inc $02
  lda #$F0
  sta $3A
  rep #$20
  .a16
  lda $39
  and #$000F
  asl a
  sta a:$0002
  asl a
  asl a
  clc
  adc a:$0002
  adc #$BA08
  sta $20
  .a8
@tail:
  jmp Slot13Tail

  at $A8FA
Slot13Wait:
  lda $3A
  beq Slot13Closing
  dec $3A
  jsl B04_COLLIDE
  lda $2B
  and #$04
  beq Slot13Closing
  jmp Slot13Tail

  at $A90D
Slot13Closing:
  lda #$0A
  sta $01
  jsr Slot13Records
  rtl

  at $A915
Slot13Shake:
  dec $3A
  bne @shake
  lda #$0A
  sta $01
  rtl
@shake:
  rep #$20
  .a16
  lda $1A
  eor #$FFFF
  inc a
  sta $1A
  jsl B02_MOVE_X
  jsl B04_ANIM_STEP
  jmp Slot13Tail
  .a8

  at $A933
Slot13Delete:
  dec a:$0A0D
  jml B02_DELETE

  at $A93A
Slot13Records:
  php
  sep #$20
  lda $12
  sta a:$0000
  lda #$2B
  sta a:$0001
  lda #$04
  jsl B02_SPAWN
  jsl B02_SPAWN
  jsl B02_SPAWN
  jsl B02_SPAWN
  lda S13_CLOSE_SOUND
  jsl B01_SOUND
  plp
  rts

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
