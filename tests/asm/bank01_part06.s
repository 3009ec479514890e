; Bank $01 $B000-$B7FF as the game's handler trees run it: the player-side service
; and the tree of handler table T5 slot 18. Every handler is entered with D = its
; object record. Code that is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B01_SOUND       = $01802B       ; sound request A
B00_TRANSFER    = $00872F       ; queue transfer-list descriptor Y / 2
B02_FREE_MAIN   = $02D8C4       ; free record of $10D8-$1317
B02_DELETE      = $02D933       ; delete the 64-byte record
B04_MARK        = $04D5A2       ; slot 18: the eight-frame call with A, X and Y

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $B117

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
