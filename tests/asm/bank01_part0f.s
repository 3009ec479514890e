; Bank $01 $F800-$FFFF as the game's handlers run it: the handlers of the small-object
; types $17, $18, $24, $26, $2C, $2D, $2E and $31, the state-4 routine of type $14 and
; the handler of T3a slot 16. Every routine is entered with D = its object record.
; Code that is not ours stays $DB (STP). The root of type $18 ($F8B5) is given by its
; effects only and left out; the routines given by their effects whose neighbours run
; into them ($FBF0, $FCB5, $FD3F, $FD71, $FEC9) are written in their plainest form.

.p816
.smart -

.segment "CODE"
.org $8000

B00_REQUEST     = $00856D       ; request A with parameter Y
B02_ON_SCREEN   = $02D636       ; on-screen test, writes +$0E
B02_MOVE_UP     = $02D736       ; motion step with upward acceleration
B02_MOVE        = $02D78E       ; motion step without acceleration
B02_MOVE_SIGNED = $02D7C2       ; motion step with signed acceleration
B02_VERTICAL    = $02D812       ; vertical motion step
B02_FREE_SMALL  = $02D859       ; free record of the small object list
B02_DELETE_LINK = $02D917       ; delete with link
B02_DELETE      = $02D928       ; delete the current record
B04_ANIM_STEP   = $04B94A       ; advance the animation stream
B04_ANIM_START  = $04B967       ; start the animation +$16 at sub-stream A
B04_RANDOM      = $04BE35       ; pseudo-random byte in A
B04_CELL_OFFSET = $04BF1B       ; terrain-map offset of ($0000,$0002) in X

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $F805

; ---- small-object type $14, state 4 ----
  at $F805
ThrownEnd:
  .a8
  .i8
  jsl B02_DELETE
  rts

; ---- small-object type $17: waits on a linked record or rises ----
  at $F80A
Riser:
  ldx $01
  jmp (RiserStates,x)
RiserStates:
  .word RiserFirst, RiserWait, RiserRise

  at $F815
RiserFirst:
  lda #$02
  sta $01
  lda #$2B
  sta $16
  lda f:$7F8229
  sta $18
  lda #$25
  tsb $11
  lda $0B
  jsl B04_ANIM_START
  lda $0B
  bne @rising
  lda #$02
  sta $01
  jml B02_ON_SCREEN
@rising:
  lda #$04
  sta $01
  rep #$20
  .a16
  lda #$0100
  sta $1C
  sep #$20
  .a8
  jml B02_ON_SCREEN

  at $F84A
RiserWait:
  rep #$10
  .i16
  ldx $0C
  lda a:$0003,x
  sep #$10
  .i8
  bne @alive
  jml B02_DELETE
@alive:
  jsl B04_ANIM_STEP
  jml B02_ON_SCREEN

  at $F861
RiserRise:
  jsl B02_VERTICAL
  jsr RiserProbe
  cmp #$0E
  beq @inside
  cmp #$0D
  bne @delete
@inside:
  jsl B04_ANIM_STEP
  jsl B02_ON_SCREEN
  lda $0E
  beq @delete
  rtl
@delete:
  jml B02_DELETE

  at $F881
RiserProbe:
  rep #$30
  .a16
  .i16
  lda $05
  sta a:$0000
  lda $08
  sec
  sbc #$0012
  sta a:$0002
  phd
  lda #$0000
  tcd
  jsl B04_CELL_OFFSET
  lda f:$7E2800,x
  tay
  lda $09C2
  sta $10
  lda $09C4
  sta $12
  lda [$10],y
  sep #$30
  .a8
  .i8
  pld
  rts
  ; The listing ends six bytes before $F8B5.

; ---- small-object type $18 (its root $F8B5 is given by its effects) ----
  pad_to $F9A2
  at $F9A2
Bubbles:
  jsl B02_FREE_SMALL
  bne @none
  .i16
  inc a:$0000,x
  lda #$0C
  sta a:$000A,x
  lda #$83
  sta a:$000B,x
  rep #$21
  .a16
  lda $08
  adc #$0010
  sta a:$0008,x
  jsl B04_RANDOM
  and #$000F
  sta a:$0000
  lda $05
  sec
  sbc #$0008
  clc
  adc a:$0000
  sta a:$0005,x
  sep #$20
  .a8
@none:
  sep #$10
  .i8
  rts

; ---- small-object type $24: out, wait, back and fall with a partner ----
  at $F9DB
Boomerang:
  ldx $01
  jsr (BoomerangStates,x)
  rtl
BoomerangStates:
  .word BoomerangFirst, BoomerangActive, BoomerangEnd

  at $F9E7
BoomerangFirst:
  rep #$10
  .i16
  ldx $1E
  lda a:$0002,x
  sep #$10
  .i8
  cmp #$06
  bne @set_up
  jsl B02_DELETE
  rts
@set_up:
  lda #$02
  sta $01
  stz $02
  lda #$04
  sta $12
  ldx #$18
  lda $0B
  bpl @time
  ldx #$0E
@time:
  stx $19
  lda $0B
  and #$01
  bne @odd
  lda #$0D
  jsl B04_ANIM_START
  rts
@odd:
  inc $12
  inc $12
  lda #$0E
  jsl B04_ANIM_START
  rts

  at $FA25
BoomerangActive:
  rep #$10
  .i16
  ldx $1E
  lda a:$0002,x
  cmp #$08
  bne @partner
  lda #$40
  sta $1E
  lda #$06
  sta $02
  bra @run
@partner:
  lda a:$0000,x
  beq BoomerangEnd
  lda a:$0001,x
  cmp #$04
  beq BoomerangEnd
@run:
  sep #$10
  .i8
  jsl B02_ON_SCREEN
  ldx $02
  jsr (BoomerangSubStates,x)
  rts
BoomerangSubStates:
  .word BoomerangOut, BoomerangWait, BoomerangBack, BoomerangFall

  at $FA5A
BoomerangEnd:
  sep #$10
  jsl B02_DELETE
  rts

  at $FA61
BoomerangOut:
  jsl B02_MOVE
  dec $19
  bne @flying
  lda #$02
  sta $02
@flying:
  rts

  at $FA6E
BoomerangWait:
  rep #$10
  .i16
  ldx $1E
  lda a:$0002,x
  cmp #$04
  bne @done
  lda #$04
  sta $02
  rep #$20
  .a16
  lda $1A
  eor #$FFFF
  inc a
  clc
  bpl @x_half
  sec
@x_half:
  ror a
  sta $1A
  lda $1C
  eor #$FFFF
  inc a
  clc
  bpl @y_half
  sec
@y_half:
  ror a
  sta $1C
@done:
  sep #$30
  .a8
  .i8
  rts

  at $FA9C
BoomerangBack:
  jsl B02_MOVE
  rts

  at $FAA1
BoomerangFall:
  lda $0E
  beq @off
  jsl B02_MOVE_SIGNED
  rts
@off:
  lda #$04
  sta $01
  rts

; ---- small-object type $26: glued to a partner ----
  at $FAAF
Glued:
  ldx $01
  jmp (GluedStates,x)
GluedStates:
  .word GluedFirst, GluedFollow, GluedSecond

  at $FABA
GluedFirst:
  lda #$02
  sta $01
  lda #$07
  jml B04_ANIM_START

  at $FAC4
GluedFollow:
  rep #$10
  .i16
  ldx $1A
  lda a:$0001,x
  cmp #$04
  bne @copy
  sta $01
@copy:
  lda a:$0011,x
  sta $11
  rep #$20
  .a16
  lda a:$0005,x
  sta $05
  lda a:$0008,x
  sta $08
  sep #$30
  .a8
  .i8
  jsl B02_ON_SCREEN
  jml B04_ANIM_STEP

  at $FAEC
GluedSecond:
  rep #$30
  .a16
  .i16
  ldx $1A
  lda a:$0005,x
  sta $05
  lda a:$0008,x
  sta $08
  sep #$20
  .a8
  lda a:$0011,x
  sta $11
  lda a:$003B,x
  sta a:$0000
  lda a:$0034,x
  sep #$10
  .i8
  bmi @delete
  beq @still
  rtl
@still:
  lda a:$0000
  cmp #$08
  bmi @screen
  jsl B04_ANIM_STEP
@screen:
  jml B02_ON_SCREEN
@delete:
  jml B02_DELETE

; ---- small-object type $2C: a one-shot animation riding a linked record ----
  at $FB24
OneShot:
  lda $01
  bne @active
  inc $01
  lda f:$7F8225
  sta $18
  stz $12
  lda $0B
  beq @class
  lda $0CDA
  sta $12
@class:
  lda #$3D
  sta $16
  lda $0B
  jml B04_ANIM_START
@active:
  rep #$30
  .a16
  .i16
  ldx $0C
  beq @own
  lda a:$0005,x
  sta $05
  lda a:$0008,x
  sta $08
@own:
  sep #$30
  .a8
  .i8
  lda $0F
  bpl @play
  jml B02_DELETE
@play:
  jsl B04_ANIM_STEP
  jml B02_ON_SCREEN

; ---- small-object type $2D: tied to a partner ----
  at $FB67
Tied:
  ldx $01
  jsr (TiedStates,x)
  rtl
TiedStates:
  .word TiedFirst, TiedActive, TiedEnd

  at $FB73
TiedFirst:
  lda #$02
  sta $01
  ldx $03
  jsr (TiedVariants,x)
  rts
TiedVariants:
  .word TiedFollow, TiedTimed, TiedStill

  at $FB83
TiedFollow:
  lda #$04
  sta $12
  lda $0B
  and #$7F
  beq @d
  cmp #$01
  beq @e
  lda #$0F
  bra @start
@e:
  lda #$0E
  bra @start
@d:
  lda #$0D
@start:
  jsl B04_ANIM_START
  stz $1D
  stz $02
  rts

  at $FBA4
TiedTimed:
  lda #$04
  sta $12
  lda #$20
  sta $1A
  lda #$02
  jsl B04_ANIM_START
  lda #$02
  sta $02
  lda $1C
  asl a
  sta a:$0000
  lda $1B
  sec
  sbc #$0E
  asl a
  asl a
  asl a
  asl a
  clc
  adc a:$0000
  tay
  rep #$20
  .a16
  lda $05
  clc
  adc $DB2B,y
  sta $05
  sep #$20
  .a8
  lda $1C
  asl a
  tay
  lda $0B
  bpl @row
  tya
  clc
  adc #$10
  tay
@row:
  rep #$20
  .a16
  lda $08
  clc
  adc $DB7B,y
  sta $08
  sep #$20
  .a8
  rts

  at $FBF0
TiedStill:
  lda #$02
  sta $12
  lda #$30
  trb $11
  sta $1A
  lda #$03
  jsl B04_ANIM_START
  lda #$04
  sta $02
  lda $0B
  and #$7F
  tay
  lda $DB10,y
  asl a
  sta a:$0000
  lda $1B
  sec
  sbc #$0E
  asl a
  asl a
  asl a
  asl a
  clc
  adc a:$0000
  tay
  rep #$20
  .a16
  lda $05
  clc
  adc $DB2B,y
  sta $05
  sep #$20
  .a8
  lda $0B
  bpl @index
  and #$7F
  clc
  adc #$03
@index:
  asl a
  tay
  rep #$20
  .a16
  lda $08
  clc
  adc $DB9B,y
  sta $08
  sep #$20
  .a8
  rts

  pad_to $FC47
  at $FC47
TiedActive:
  ldx $02
  jsr (TiedSubStates,x)
  rts
TiedSubStates:
  .word TiedPartner, TiedAnimated, TiedStillTimed

  at $FC53
TiedEnd:
  jsl B02_DELETE
  rts

  at $FC58
TiedPartner:
  rep #$10
  .i16
  ldx $1E
  lda a:$0000,x
  beq @end
  lda a:$0001,x
  sep #$10
  .i8
  cmp #$04
  beq @end
  jsr TiedStream
  lda $09CC
  and #$01
  beq @step
  jsl B02_ON_SCREEN
@step:
  rep #$10
  .i16
  ldx $1E
  lda a:$0002,x
  sep #$10
  .i8
  cmp #$0E
  beq @done
  jsl B04_ANIM_STEP
@done:
  rts
@end:
  sep #$10
  lda #$04
  sta $01
  sta $02
  rts

  at $FC93
TiedAnimated:
  jsl B02_ON_SCREEN
  jsl B04_ANIM_STEP
  dec $1A
  bne @done
  lda #$04
  sta $01
  sta $02
@done:
  at $FCA5
  rts

  at $FCA6
TiedStillTimed:
  jsl B02_ON_SCREEN
  dec $1A
  bne @done
  lda #$04
  sta $01
  sta $02
@done:
  rts

  at $FCB5
TiedStream:
  rep #$10
  .i16
  ldx $1E
  lda a:$0002,x
  sep #$10
  .i8
  cmp $1D
  beq @same
  sta $1D
  cmp #$0F
  bmi @low
  cmp #$11
  bmi @high
  lda #$0C
  sta $12
  lda #$40
  trb $11
  trb $10
@same:
  rts
@low:
  cmp #$08
  beq @flip
  cmp #$0E
  bne @row
@flip:
  pha
  lda $11
  eor #$40
  sta $11
  sta $10
  pla
@row:
  lsr a
  tay
  lda $0B
  and #$7F
  beq @read
  cmp #$01
  beq @one
  tya
  clc
  adc #$10
  tay
  bra @read
@one:
  tya
  clc
  adc #$08
  tay
@read:
  lda $DB13,y
  bra @start
@high:
  lda $0B
  asl a
  asl a
  asl a
  sta a:$0000
  rep #$10
  .i16
  ldx $1E
  lda a:$0035,x
  sep #$10
  .i8
  sec
  sbc #$0E
  clc
  adc a:$0000
  tay
  lda $DBA7,y
@start:
  jsl B04_ANIM_START
  lda #$04
  sta $12
  rts

; ---- small-object type $2E: travels sideways with a wobble and a swing ----
  pad_to $FD2F
  at $FD2F
Swing:
  ldx $01
  jmp (SwingStates,x)
SwingStates:
  .word SwingFirst, SwingActive

  at $FD38
SwingFirst:
  ldx $0B
  jmp (SwingSubTypes,x)
SwingSubTypes:
  .word SwingSetUp

  at $FD3F
SwingSetUp:
  lda $03
  and #$01
  tax
  lda $DBBF,x
  sta $02
  lda $03
  asl a
  tax
  rep #$20
  .a16
  stz $1A
  lda $DBC1,x
  sta $1C
  bpl @up
  lda #$0008
  bra @shift
@up:
  lda #$FFF8
@shift:
  clc
  adc $05
  sta $05
  sep #$20
  .a8
  lda #$02
  sta $01
  lda #$08
  jsl B04_ANIM_START

  at $FD71
SwingActive:
  rep #$30
  .a16
  .i16
  lda $11
  bit #$0040
  beq @left
  lda #$0004
  bra @travel
@left:
  lda #$FFFC
@travel:
  clc
  adc $05
  sta $05
  sep #$20
  .a8
  ldx $1E
  lda a:$0001,x
  sep #$10
  .i8
  cmp #$04
  bne @alive
  jml B02_DELETE
@alive:
  jsl B02_MOVE
  lda $02
  bit #$01
  rep #$20
  .a16
  bne @x_up
  lda $1A
  cmp #$FF00
  bne @x_less
  lda #$0001
  tsb $02
  bra @swing
@x_less:
  lda #$FFE0
  bra @x_step
@x_up:
  lda $1A
  cmp #$0100
  bne @x_more
  lda #$0001
  trb $02
  bra @swing
@x_more:
  lda #$0020
@x_step:
  clc
  adc $1A
  sta $1A
@swing:
  sep #$20
  .a8
  lda $03
  and #$1E
  asl a
  tax
  lda $02
  bit #$02
  rep #$20
  .a16
  bne @y_second
  lda $1C
  cmp $DBC1,x
  bne @y_first_step
  lda #$0002
  tsb $02
  bra @class
@y_first_step:
  lda $DBD1,x
  bra @y_step
@y_second:
  lda $1C
  cmp $DBC3,x
  bne @y_second_step
  lda #$0002
  trb $02
  bra @class
@y_second_step:
  lda $DBD3,x
@y_step:
  clc
  adc $1C
  sta $1C
@class:
  sep #$20
  .a8
  lda #$08
  ldy $1D
  bpl @store
  lda #$02
@store:
  sta $12
  jsl B02_ON_SCREEN
  jml B04_ANIM_STEP

; ---- small-object type $31: rises with a growing speed ----
  pad_to $FE20
  at $FE20
Rising:
  lda $01
  bne @active
  inc $01
  stz $18
  lda $11
  and #$70
  ora #$04
  sta $11
  stz $12
  rep #$20
  .a16
  stz $1A
  stz $1C
  lda #$0010
  ldx $0B
  beq @accel
  lda #$0008
@accel:
  sta $1E
  sep #$20
  .a8
  lda #$17
  sta $16
  lda $0B
  jml B04_ANIM_START
@active:
  at $FE50
  lda $0F
  bpl @move
  jml B02_DELETE
@move:
  jsl B04_ANIM_STEP
  jsl B02_MOVE_UP
  jml B02_ON_SCREEN

; ---- T3a slot 16: edge values and rows from the camera ----
  at $FE64
Edges:
  lda $01
  bne @running
  inc $01
  lda $1F3F
  beq @claim
  jml B02_DELETE_LINK
@claim:
  inc $1F3F
  lda #$FF
  sta $00
@running:
  at $FE7A
  rep #$20
  .a16
  lda $1E5D
  sec
  sbc #$0900
  bpl @right
  eor #$FFFF
  inc a
  cmp #$0100
  bpl @outside
  sep #$20
  .a8
  sta a:$0000
@right_full:
  lda #$FF
  sta a:$0002
  bra @rows
@right:
  .a16
  stz a:$0000
  lda #$0B60
  sec
  sbc $1E5D
  bmi @outside
  beq @outside
  cmp #$0100
  sep #$20
  .a8
  bpl @clamp
  sta a:$0002
  bra @rows
@clamp:
  lda #$FF
  sta a:$0002
  bra @rows
@outside:
  sep #$20
  lda #$FF
  sta a:$0000
  stz a:$0002
@rows:
  jsr EdgeRows
  rtl

  at $FEC9
EdgeRows:
  rep #$20
  .a16
  lda #$0160
  sec
  sbc $1E60
  sep #$20
  .a8
  cmp #$80
  bcc @below
  sec
  sbc #$80
  sta $0955
  lda #$60
  sec
  sbc $0955
  sta $0958
  lda #$7F
  sta $0952
  stz $095B
  rep #$20
  .a16
  lda #$090E
  sta $0953
  sta $0956
  lda #$0910
  sta $0959
  bra @close
@below:
  .a8
  dec a
  sta $0952
  clc
  adc #$7F
  bcs @long
  cmp #$E0
  bcs @long
  lda #$7F
  sta $0955
  lda #$60
  sec
  sbc $0952
  sta $0958
  stz $095B
  bra @words
@long:
  lda #$E0
  sec
  sbc $0952
  sta $0955
  stz $0958
@words:
  rep #$20
  .a16
  lda #$090E
  sta $0953
  lda #$0910
  sta $0956
  sta $0959
@close:
  stz $095E
  sep #$20
  .a8
  lda a:$0000
  sta $0960
  lda a:$0002
  sta $0961
  ldx $08D0
  lda #$41
  sta $08D1,x
  lda #$26
  sta $08D2,x
  lda #$02
  sta $08D3,x
  lda #$09
  sta $08D4,x
  lda #$00
  sta $08D5,x
  sta $08D6,x
  txa
  clc
  adc #$06
  sta $08D0
  rts
  .assert * <= $FFF0, error, "runs into the trampoline of the tests"
