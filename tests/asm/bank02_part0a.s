; Bank $02 $D000-$D7FF as the object handlers run it: the on-screen tests with the
; visible path and its class lists, and the motion steps. Every routine is entered by a
; long call with D = the object record. Code that is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

CAMERA_X = $1E5D
CAMERA_Y = $1E60

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

; One on-screen class list: append D to the table while the count is below 32.
.macro class_list count, table
  .a8
  .i8
  lda a:count
  cmp #$20
  bcs :+
  asl a
  tax
  rep #$20
  .a16
  tdc
  sta a:table,x
  sep #$20
  .a8
  inc a:count
: rtl
.endmacro

; A = word +$1C, +$1A: speed -= the byte of the acceleration (carry set before).
.macro speed_down accel, speed
  lda z:accel
  and #$00FF
  sbc z:speed
  eor #$FFFF
  inc a
  sta z:speed
.endmacro
.macro speed_up accel, speed
  lda z:accel
  and #$00FF
  adc z:speed
  sta z:speed
.endmacro
; The same with the acceleration byte sign-extended.
.macro speed_down_signed accel, speed
  lda z:accel
  and #$00FF
  bit #$0080
  beq :+
  ora #$FF00
: sbc z:speed
  eor #$FFFF
  inc a
  sta z:speed
.endmacro

  pad_to $D58A

; ---- Wide test: margins $40, the result in the carry only ----
  at $D58A
WideTest:
  rep #$20
  .a16
  sec
  lda z:$05
  sbc a:CAMERA_X
  clc
  adc #$0040
  cmp #$0180
  bcs WideDone
  at $D59B
  sec
  lda z:$08
  sbc a:CAMERA_Y
  clc
  adc #$0040
  cmp #$0160
WideDone:
  at $D5A8
  sep #$20
  .a8
  rtl

  pad_to $D5DA

; ---- Test with the caller's margin (low byte of A) ----
  at $D5DA
MarginTest:
  rep #$20
  .a16
  and #$00FF
  sta a:$0000
  asl a
  clc
  adc #$00E0
  sta a:$0002
  clc
  adc #$0020
  sta a:$0004
  sec
  lda z:$05
  sbc a:CAMERA_X
  clc
  adc a:$0000
  cmp a:$0004
  bcs WidestFail
  at $D600
  sec
  lda z:$08
  sbc a:CAMERA_Y
  clc
  adc a:$0000
  cmp a:$0004
  bcc Visible
  at $D60F
  bra WidestFail

; ---- Widest test: margins $60 and $50 ----
  at $D611
WidestTest:
  rep #$20
  .a16
  sec
  lda z:$05
  sbc a:CAMERA_X
  clc
  adc #$0060
  cmp #$01C0
  bcs WidestFail
  at $D622
  sec
  lda z:$08
  sbc a:CAMERA_Y
  clc
  adc #$0050
  cmp #$0180
  bcc Visible
WidestFail:
  at $D631
  sep #$20
  .a8
  stz z:$0E
  rtl

; ---- Standard test: margin $20 ----
  at $D636
StandardTest:
  rep #$20
  .a16
  sec
  lda z:$05
  sbc a:CAMERA_X
  clc
  adc #$0020
  cmp #$0140
  bcs StandardFail
  at $D647
  sec
  lda z:$08
  sbc a:CAMERA_Y
  clc
  adc #$0020
  cmp #$0120
  bcc Visible
StandardFail:
  at $D656
  sep #$20
  .a8
  stz z:$0E
  rtl

; ---- Visible path: +$0E = $81 and the record into its class list ----
  at $D65B
Visible:
  sep #$20
  .a8
  lda #$81
  sta z:$0E
  sep #$30
  .i8
  ldx z:$12
  bpl ClassJump
  at $D667
  ldx #$0A
ClassJump:
  at $D669
  jmp (ClassTable,x)
  at $D66C
ClassTable:
  .word Class0, Class2, Class4, Class6, Class8, Class10, Class12

  at $D67A
Class10:
  .a8
  .i8
  lda a:$00E8
  cmp #$20
  bcs Class12
  asl a
  tax
  rep #$20
  .a16
  tdc
  sta a:$0700,x
  sep #$20
  .a8
  inc a:$00E8
  at $D68E
Class12:
  rtl
  at $D68F
Class0:
  class_list $00E9, $0740
  at $D6A3 + 1
Class2:
  class_list $00EA, $0780
  at $D6B9
Class4:
  class_list $00EB, $07C0
  at $D6CE
Class6:
  class_list $00EC, $0800
  at $D6E3
Class8:
  class_list $00ED, $0840

; ---- Motion steps with accelerations, continuing in the basic step ----
  at $D6F8
StepDownLeft:
  php
  rep #$20
  .a16
  sec
  speed_down $1E, $1C
  sec
  speed_down $1F, $1A
  bra StepMove

  at $D719
StepDownRight:
  php
  rep #$20
  .a16
  sec
  speed_down $1E, $1C
  clc
  speed_up $1F, $1A
  bra StepMove

  at $D736
StepUpLeft:
  php
  rep #$20
  .a16
  clc
  speed_up $1E, $1C
  sec
  speed_down $1F, $1A
  bra StepMove

  at $D753
StepUpRight:
  php
  rep #$20
  .a16
  clc
  speed_up $1E, $1C
  clc
  speed_up $1F, $1A
  bra StepMove

  at $D76C
StepDown:
  php
  rep #$20
  .a16
  sec
  speed_down $1E, $1C
  bra StepMove

  pad_to $D78E

; ---- Basic step: X += X speed, Y -= Y speed ----
  at $D78E
Step:
  php
StepMove:
  at $D78F
  rep #$21
  .a16
  lda z:$04
  adc z:$1A
  sta z:$04
  sep #$20
  .a8
  lda #$00
  bit z:$1B
  bpl @x_high
  at $D79F
  dec a
@x_high:
  at $D7A0
  adc z:$06
  sta z:$06
  rep #$20
  .a16
  sec
  lda z:$07
  sbc z:$1C
  sta z:$07
  sep #$20
  .a8
  stz a:$0000
  bit z:$1D
  bpl @y_high
  at $D7B6
  dec a:$0000
@y_high:
  at $D7B9
  lda z:$09
  sbc a:$0000
  sta z:$09
  plp
  at $D7C1
  rtl

; ---- Signed accelerations ----
  at $D7C2
StepSigned:
  php
  rep #$20
  .a16
  sec
  speed_down_signed $1E, $1C
  sec
  speed_down_signed $1F, $1A
  bra StepMove

; ---- X only ----
  at $D7F3
StepX:
  php
  rep #$21
  .a16
  lda z:$04
  adc z:$1A
  sta z:$04
  sep #$20
  .a8
  bit z:$1B
  bmi @left
  at $D802
  lda z:$06
  adc #$00
  sta z:$06
  plp
  rtl
@left:
  at $D80A
  lda z:$06
  adc #$FF
  sta z:$06
  plp
  rtl
  at $D812
