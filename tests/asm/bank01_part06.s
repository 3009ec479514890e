; Bank $01 $B000-$B7FF as the game's handler trees run it: the player-side service,
; the tree of handler table T5 slot 18, the records of slot 19 and the set-up of
; slot 20. Every handler is entered with D = its
; object record. Code that is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B01_SOUND       = $01802B       ; sound request A
B00_TRANSFER    = $00872F       ; queue transfer-list descriptor Y / 2
B02_FREE_MAIN   = $02D8C4       ; free record of $10D8-$1317
B02_DELETE      = $02D933       ; delete the 64-byte record
B01_PLACE_POS   = $018C7C       ; place the object at the player's position
B04_ANIM_START  = $04B967       ; start entry A of the animation +$16
B02_FREE_SMALL  = $02D859       ; free record of the small object list
B04_ANIM_STEP   = $04B94A       ; advance the animation stream
B02_ON_SCREEN   = $02D636       ; on-screen test, writes +$0E
B04_MARK        = $04D5A2       ; slot 18: the eight-frame call with A, X and Y
B01_HAND        = $8C2F         ; place at the player's hand (JSR), carry set: no hand
B01_MIRROR_H    = $018CA4       ; negate A when bit 6 of +$11 is set
B04_GFX_QUEUE   = $04BCA2       ; queue the current frame's graphics
B02_MOVE_ACCEL  = $02D6F8       ; motion step with acceleration

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $B025
; ---- Target selection and claim ----
  at $B025
TargetClaim:
  php
  rep #$30
  .a16
  .i16
  stz $3C
  lda $0A
  and #$00FF
  sta a:$0000
  ldy #$0D18
@scan:
  sty a:$0002
  ldx #$0006
@claimed:
  lda f:$7FB800,x
  beq @free
  cmp a:$0002
  beq @skip
@free:
  dex
  dex
  bpl @claimed
  sep #$20
  .a8
  lda a:$0000,y
  beq @skip
  lda a:$000E,y
  beq @skip
  lda a:$0001,y
  cmp #$02
  bne @skip
  lda a:$0030,y
  bne @skip
  rep #$20
  .a16
  lda a:$0028,y
  and #$00FF
  asl a
  tax
  lda f:$06E4A5,x
  clc
  adc a:$0000
  tax
  lda f:$06E4A5,x
  and #$00FF
  beq @skip
  ldx $3C
  tya
  sta f:$7FB808,x
  inc $3C
  inc $3C
@skip:
  rep #$20
  .a16
  tya
  clc
  adc #$0040
  tay
  cpy #$10D8
  bcc @scan
  lda $3C
  bne @select
  plp
  clc
  rts
@select:
  ldx #$0000
  ldy #$0000
  stx a:$0010
  lda #$7FFF
  sta a:$0000
  sta a:$0002
@measure:
  ldx a:$0010
  lda f:$7FB808,x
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
  sec
  sbc a:$0000
  bmi @next
  lda a:$0006
  sec
  sbc a:$0002
  bmi @next
  lda a:$0006
  sta a:$0002
  lda a:$0004
  sta a:$0000
  txy
@next:
  lda a:$0010
  inc a
  inc a
  sta a:$0010
  cmp $3C
  bmi @measure
  tyx
  lda f:$7FB808,x
  sta $0C
  lda $0B
  and #$000F
  asl a
  tax
  lda $0C
  sta f:$7FB800,x
  plp
  .a8
  .i8
  sec
  rts

; ---- Player-side service ----
  at $B117
PlayerTest:
  .a8
  .i8
  lda a:$0A0F
  and #$40
  beq @clear
  lda a:$09DA
  cmp #$16
  beq @clear
  cmp #$0E
  beq @clear
  cmp #$0C
  beq @clear
  cmp #$1A
  beq @clear
  cmp #$1C
  beq @clear
  cmp #$1E
  beq @clear
  cmp #$24
  beq @clear
  cmp #$2C
  beq @clear
  cmp #$30
  beq @clear
  cmp #$3A
  rts
@clear:
  jsr PlayerClear
  sep #$30
  lda #$00
  rts

  at $B150
PlayerClear:
  stz a:$0A30
  stz a:$0A32
  stz a:$0A33
  stz a:$0A67
  lda #$03
  jsl B01_SOUND
  rts

  at $B163
PlayerService:
  jsr PlayerTest
  rtl

; ---- T5 slot 18 ----
  at $B167
Slot18:
  ldx $01
  at $B169
  jmp ($B16C,x)
  at $B16C
  .word Slot18Start, Slot18Active, Slot18Active, Slot18Active, Slot18Active, Slot18Leave

  at $B178
Slot18Start:
  lda #$02
  sta $01
  inc a:$0A55
  inc $30
  stz $04
  stz $07
  stz $39
  lda #$48
  jsl B01_SOUND
  ldy #$3A
  jsl B00_TRANSFER
  lda #$00
  jsr Slot18Child
  lda #$01
  jsr Slot18Child
  lda #$72
  sta $20
  lda #$BA
  sta $21
  rtl

  at $B1A6
Slot18Active:
  ldx $02
  at $B1A8
  jmp ($B1AB,x)
  at $B1AB
  .word Slot18Wait, Slot18Stand

  at $B1AF
Slot18Wait:
  lda a:$09DA
  cmp #$72
  beq Slot18Present
  at $B1B6
Slot18Away:
  inc $30
  lda #$0A
  sta $01
  stz $02
  rtl
Slot18Present:
  lda a:$0A27
  and #$20
  beq @done
  inc $02
  inc $02
@done:
  rtl

  at $B1CB
Slot18Stand:
  rep #$20
  .a16
  lda a:$1E5D
  clc
  adc #$0080
  sta $05
  lda a:$1E60
  clc
  adc #$0070
  sta $08
  sep #$20
  .a8
  lda #$01
  sta $0E
  lda a:$09DA
  cmp #$72
  bne Slot18Away
  stz $30
  lda $39
  and #$07
  bne @count
  lda #$06
  ldx #$03
  ldy #$01
  jsl B04_MARK
@count:
  inc $39
  rtl

  at $B201
Slot18Child:
  php
  sep #$20
  rep #$10
  .i16
  sta a:$0001
  jsl B02_FREE_MAIN
  beq @found
  plp
  sec
  rts
@found:
  inc a:$0A0D
  lda #$01
  sta a:$0000,x
  lda #$0F
  sta a:$000A,x
  lda $11
  sta a:$0011,x
  lda a:$0001
  sta a:$000B,x
  stz a:$0001,x
  plp
  .i8
  clc
  rts
  at $B230

  pad_to $B413
  at $B413
Slot18Leave:
  lda #$4A
  jsl B01_SOUND
  dec a:$0A0D
  dec a:$0A55
  jml B02_DELETE
  at $B423

; ---- T5 slot 19 ----
Slot19:
  ldx $01
  at $B425
  jmp ($B428,x)
  at $B428
  .word Slot19SetUp, Slot19State2, Slot19Launch, Slot19Reset, Slot19Launch, Slot19End

  at $B434
Slot19SetUp:
  lda #$02
  sta $01
  lda #$FF
  sta $10
  sta $27
  stz $18
  stz $12
  stz $30
  inc a:$1F35
  lda #$0C
  sta $16
  lda #$E4
  sta $31
  lda #$E0
  sta $32
  stz $38
  stz $3B
  stz $3A
  stz $39
  jsr B01_HAND
  lda $0B
  beq @parent
  cmp #$01
  beq @first
  lda #$0C
  sta $02
  inc $30
  inc a:$0A0D
  inc a:$0A55
  lda #$05
  jsl B04_ANIM_START
  jsl B04_GFX_QUEUE
  lda #$02
  sta $38
  jml B02_ON_SCREEN
@first:
  lda #$0A
  sta $02
  inc $30
  inc a:$0A0D
  inc a:$0A55
  lda #$07
  jsl B04_ANIM_START
  jsl B04_GFX_QUEUE
  jml B02_ON_SCREEN
@parent:
  lda a:$09E9
  and #$70
  ora #$06
  sta $11
  ldy #$30
  bit $11
  bvc @angle
  ldy #$10
@angle:
  sty $39
  inc a:$0A55
  lda #$04
  jsl B04_ANIM_START
  jsl B04_GFX_QUEUE
  lda #$E0
  sta $1F
  stz $1E
  lda #$3F
  jsl B01_SOUND
  rep #$20
  .a16
  lda #$F800
  jsl B01_MIRROR_H
  sta $1A
  stz $1C
  lda #$BA82
  sta $20
  sep #$20
  .a8
  lda #$01
  jsr Slot19Child
  lda #$02
  jsr Slot19Child
  jml B02_ON_SCREEN

  pad_to $B4F2
  at $B4F2
Slot19Child:
  php
  sep #$20
  rep #$10
  .i16
  sta a:$0001
  jsl B02_FREE_MAIN
  beq @found
  plp
  sec
  rts
@found:
  lda #$01
  sta a:$0000,x
  lda $0A
  sta a:$000A,x
  lda $11
  sta a:$0011,x
  lda a:$0001
  sta a:$000B,x
  rep #$20
  .a16
  tdc
  sta a:$000C,x
  plp
  .a8
  .i8
  clc
  rts

  at $B521
Slot19State2:
  lda $0B
  beq @count
  jsr B01_HAND
  bcs @end
  rep #$10
  .i16
  ldx $0C
  lda a:$0001,x
  cmp #$02
  bne @end
  lda a:$0030,x
  beq @parent_ok
  at $B53A
@end:
  lda #$0A
  sta $01
  rtl
@parent_ok:
  sep #$10
  .i8
@count:
  inc $3B
  ldx $02
  jmp ($B548,x)
  at $B548
  .word Slot19Reach, Slot19Hold, Slot19Swing, Slot19PullBack, Slot19Loose, Slot19Clinging, Slot19LinkReach, Slot19LinkHold, Slot19LinkSwing, Slot19LinkPull

  at $B55C
Slot19Reach:
  lda $3B
  and #$01
  beq @count
  lda $38
  cmp #$0A
  bpl @hold
  inc $38
  bra @count
@hold:
  lda #$78
  sta $3C
  inc $02
  inc $02
@count:
  inc a:$0A28
  at $B577
Slot19HandTail:
  jsr B01_HAND
  bcs @loose
  rep #$20
  .a16
  lda $38
  and #$00FF
  asl a
  asl a
  asl a
  bit $10
  bvs @side
  eor #$FFFF
  inc a
@side:
  clc
  adc $05
  sta $05
  jsl B04_ANIM_STEP
  jsl B04_GFX_QUEUE
  jml B02_ON_SCREEN
@loose:
  .a8
  lda #$08
  sta $02
  rep #$20
  .a16
  lda #$F800
  jsl B01_MIRROR_H
  sta $1A
  stz $1C
  lda #$0040
  sta $1E
  jmp Slot19LooseCheck
  .a8
  at $B5B8
Slot19Hold:
  inc a:$0A28
  dec $3C
  bne @input
  lda #$0A
  sta $38
  lda #$06
  sta $02
  jml B02_ON_SCREEN
@input:
  lda a:$0A0F
  and #$0C
  bne @swing
  jmp Slot19HandTail
@swing:
  lda #$20
  sta $38
  lda a:$0A0F
  and #$08
  beq @bit2
  lda #$02
  bit $11
  bvc @left
  lda #$FE
@left:
  sta $3A
  bra @set
@bit2:
  lda #$FE
  bit $11
  bvc @right
  lda #$02
@right:
  sta $3A
@set:
  lda #$04
  sta $02
  jml B02_ON_SCREEN

  at $B5FE
Slot19Swing:
  inc a:$0A28
  lda $3B
  and #$01
  beq @place
  dec $38
  bne @angle
  inc $02
  inc $02
  lda #$0A
  sta $38
@angle:
  lda $39
  clc
  adc $3A
  and #$3F
  sta $39
@place:
  jsr B01_HAND
  bcs @loose
  ldx $39
  rep #$20
  .a16
  lda $BA86,x
  and #$00FF
  bit #$0080
  beq @right
  ora #$FF00
@right:
  clc
  adc $05
  sta $05
  lda $BA87,x
  and #$00FF
  bit #$0080
  beq @down
  ora #$FF00
@down:
  clc
  adc $08
  sta $08
  bra @calls
@loose:
  .a8
  lda $39
  asl a
  tax
  rep #$20
  .a16
  lda $E18E,x
  asl a
  sta $1A
  lda $E190,x
  asl a
  sta $1C
  sep #$20
  .a8
  lda #$08
  sta $02
@calls:
  at $B665
  jsl B04_ANIM_STEP
  at $B669
  jsl B04_GFX_QUEUE
  at $B66D
  jml B02_ON_SCREEN

  pad_to $B671
  at $B671
Slot19PullBack:
  inc a:$0A28
  lda $3B
  and #$01
  beq @place
  lda $38
  bne @step
  lda #$0A
  sta $01
  bra @place
@step:
  dec $38
@place:
  jmp Slot19HandTail

  at $B689
Slot19Loose:
  jsl B02_MOVE_ACCEL
  jsl B04_ANIM_STEP
  jsl B04_GFX_QUEUE
  sep #$20
  at $B697
Slot19LooseCheck:
  sep #$20
  lda $0E
  bne @on
  lda #$0A
  sta $01
  rtl
@on:
  jml B02_ON_SCREEN

  pad_to $B6A6
  at $B6A6
Slot19Clinging:
  jsl B04_ANIM_STEP
  jml B02_ON_SCREEN
  at $B6AE
Slot19LinkReach:
  rep #$10
  .i16
  ldx $0C
  lda a:$0002,x
  beq @reach
  inc $02
  inc $02
  lda #$06
  at $B6BD
  jsl B04_ANIM_START
  at $B6C1
  jsl B04_GFX_QUEUE
  at $B6C5
  bra Slot19LinkHold
@reach:
  lda a:$0038,x
  sec
  sbc #$02
  bmi @short
  clc
  adc #$1E
  cmp $17
  beq @same
  ora #$80
  sta $17
  jsl B04_GFX_QUEUE
@same:
  jml B02_ON_SCREEN
@short:
  rtl

  at $B6E3
Slot19LinkHold:
  rep #$10
  ldx $0C
  lda a:$0002,x
  cmp #$02
  bne @moved
  jml B02_ON_SCREEN
@moved:
  inc $02
  inc $02

  at $B6F6
Slot19LinkSwing:
  rep #$10
  ldx $0C
  lda a:$0002,x
  cmp #$04
  beq @swing
  inc $02
  inc $02
  bra Slot19LinkPull
@swing:
  lda $11
  and #$BF
  sta $11
  lda a:$0039,x
  lsr a
  clc
  adc #$2A
  ora #$80
  sta $17
  at $B718
  jsl B04_GFX_QUEUE
  at $B71C
  jml B02_ON_SCREEN

  at $B720
Slot19LinkPull:
  rep #$10
  ldx $0C
  lda a:$0002,x
  cmp #$06
  bne @end
  lda a:$0011,x
  sta $11
  lda a:$0038,x
  sec
  sbc #$02
  bmi @short
  clc
  adc #$1E
  cmp $17
  beq @same
  ora #$80
  sta $17
  jsl B04_GFX_QUEUE
@same:
  jml B02_ON_SCREEN
@short:
  rtl
@end:
  lda #$0A
  sta $01
  stz $02
  rtl
  .i8

  at $B753
Slot19Reset:
  stz $30
  lda #$02
  sta $01
  jmp Slot19State2

  at $B75C
Slot19Launch:
  lda #$08
  sta $02
  rep #$20
  .a16
  lda #$0800
  sta $1C
  jsl B01_MIRROR_H
  sta $1A
  sep #$20
  .a8
  jsr Slot19Spark
  jmp Slot19State2
  at $B775
Slot19Spark:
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
  lda #$2D
  sta a:$000B,x
  lda $11
  eor #$40
  sta a:$0011,x
  lda $18
  sta a:$0018,x
  rep #$20
  .a16
  lda $33
  sta a:$0005,x
  lda $35
  sta a:$0008,x
@done:
  plp
  .a8
  .i8
  rts

  at $B7A9
Slot19End:
  dec a:$0A0D
  dec a:$0A55
  dec a:$1F35
  jml B02_DELETE

; ---- T5 slot 20: root and set-up ----
  at $B7B6
Slot20:
  ldx $01
  at $B7B8
  jmp ($B7BB,x)
  at $B7BB
  .word Slot20Start, $B80F, $B87C, $B87C, $B87C, $B886

  at $B7C7
Slot20Start:
  lda #$02
  sta $01
  inc a:$0A55
  lda #$FF
  sta $10
  sta $27
  stz $18
  stz $12
  stz $30
  lda a:$09E9
  and #$70
  ora #$06
  sta $11
  jsl B01_PLACE_POS
  stz $1F
  lda #$20
  sta $1E
  stz $3D
  rep #$20
  .a16
  stz $1A
  lda #$0300
  sta $1C
  lda #$BAC6
  sta $20
  lda #$E2DC
  sta $31
  sep #$20
  .a8
  lda #$0D
  sta $16
  lda #$00
  jsl B04_ANIM_START
  rtl
  at $B80F
