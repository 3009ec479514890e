; Bank $02 $E800-$EFFF as the game runs it: the eight-part set-up, the sub-state steps
; of $E923-$EAC4, the random move choice and the hover step, the closing hand-over and
; drop-in tree rooted at $EAC5, the move-and-impact step, the countdown step with its
; terrain block rewrite, the linked-record steps and the part creation loops. Every
; routine runs on the record at D; tables and work RAM are read through the data bank.
; Code that is not ours stays $DB (STP). The routines known only by their effects
; ($E94B, $EA50, $EAF5, $EE1D) are written in their plainest form, since the routines
; around them call them.

.p816
.smart -

.segment "CODE"
.org $8000

B00_SOUND_SET   = $0084BC       ; sound-set loader
B00_REDRAW      = $00BB6C       ; redraw of the block at ($0000, $0002)
B01_REQUEST     = $01802B       ; request ring entry, code A
B02_ON_SCREEN   = $02D636       ; standard on-screen test
B02_MOVE        = $02D78E       ; motion step
B02_VERTICAL    = $02D812       ; vertical motion only
B02_FREE_MAIN   = $02D8A7       ; free record of the main list's first part
B02_DELETE      = $02D928       ; delete the record at D
B02_SET_UP      = $02E15C       ; record set-up from the parameter row
B02_BURST4      = $02F02D       ; up to four small records at the object
B04_ANIM_STEP   = $04B94A       ; animation step
B04_ANIM_START  = $04B967       ; start animation A of the set +$16
B04_RANDOM      = $04BE35       ; pseudo-random generator
B04_MAP_WRITE   = $04BEC0       ; terrain map word $0008 at ($0000, $0002)
B04_MAP_READ    = $04BEF3       ; terrain map word at ($0000, $0002)
B04_COLLIDE     = $04C0F7       ; terrain collision, contact bits in +$2B
B04_RELEASE     = $04D169       ; request on the player or the $0CC8 record
B04_PLAYER_REQ  = $04D1CA       ; player request
B04_HAND_OVER   = $04D24B       ; request tied to the player and $0CC8, value in A
B04_DIRECTION   = $04D323       ; direction between two scratch points
B04_CAMERA_REGS = $04D5A2       ; camera bytes from A, X, Y
B3F_CLOSING     = $3FE1C9       ; one step of the closing sequence

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $E81B

; ---- set-up of the eight-part object ----
  at $E81B
PartsSetUp:
  .a8
  .i8
  jsl B02_SET_UP
  lda $28
  sta $1F57
  lda #$29
  sta $11
  sta $38
  lda #$06
  sta $12
  stz $18
  stz $39
  stz $27
  stz $37
  stz $1F56
  rep #$20
  .a16
  stz $1A
  stz $1C
  lda #$1B00
  sta $05
  sta $3C
  lda #$01D8
  sta $08
  lda #$CE05
  sta $20
  lda #$1B00
  jsl B04_HAND_OVER
  sep #$20
  .a8
  lda #$01
  sta $39
  jsr PartsDown
  lda #$02
  sta $39
  jsr PartsUp
  lda #$02
  sta $01
  stz $02
  stz $3B
  lda #$02
  jsl B04_ANIM_START
  rtl
  at $E876

; ---- sub-state steps ----
  pad_to $E923
PlayerPastGate:
  rep #$20
  .a16
  lda $09DD
  cmp #$1AFE
  bmi @done
  lda f:$7FCDA0
  and #$00FF
  beq @done
  tdc
  sta $1F1F
  sep #$30
  .a8
  .i8
  lda #$02
  sta $02
  lda #$80
  ldx #$02
  ldy #$01
  jsl B04_CAMERA_REGS
@done:
  rts

  at $E94B
Climb:
  rep #$20
  .a16
  lda $09CC
  and #$001F
  bne @move
  lda #$0048
  jsl B01_REQUEST
@move:
  lda $08
  cmp #$013C
  bmi @arrived
  dec $08
  inc $1EA4
  rts
@arrived:
  sep #$20
  .a8
  lda #$02
  sta $39
  lda #$04
  sta $02
  lda #$03
  jsl B04_ANIM_START
  rts

  at $E97A
Charge:
  dec $39
  bne @done
  lda #$02
  sta $39
  lda $27
  cmp #$20
  beq @full
  inc a
  sta $27
  lda #$15
  jsl B01_REQUEST
@done:
  rts
@full:
  lda #$1A
  jsl B00_SOUND_SET
  lda #$00
  jsl B04_ANIM_START
  lda #$06
  sta $02
  lda $1F57
  sta $28
  jsl B04_RELEASE
  lda #$04
  jsl B04_ANIM_START
  rts

; ---- random move choice ----
  at $E9B2
MoveChoice:
  jsl B04_RANDOM
  and #$01
  bne @not_hover
  lda $1F56
  cmp #$02
  beq @not_hover
  inc $1F56
  lda #$60
  sta $39
  stz $1C
  stz $1D
  lda #$10
  sta $1E
  lda #$0C
  sta $02
  rts
@not_hover:
  stz $1F56
  jsl B04_RANDOM
  and #$01
  beq @aimed
  rep #$20
  .a16
  stz $1A
  lda #$0400
  sta $1C
  sep #$20
  .a8
  lda #$08
  sta $02
  jsl B04_RANDOM
  and #$01
  ora #$80
  sta $0B
  stz $03
  rts
@aimed:
  lda #$0A
  sta $02
  jsr PlayerSide
  lda $0B
  and #$01
  asl a
  tay
  rep #$20
  .a16
  lda $05
  sec
  sbc $CE19,y
  clc
  adc f:$7FCDA2
  sec
  sbc f:$7FCDA4
  sta a:$0000
  lda $08
  sta a:$0002
  lda $09DD
  sta a:$0004
  lda $09E0
  sta a:$0006
  jsl B04_DIRECTION
  rep #$20
  and #$00FF
  asl a
  asl a
  tax
  lda $E18E,x
  asl a
  sta $1A
  lda $E190,x
  asl a
  bpl @up
  eor #$FFFF
  inc a
@up:
  sta $1C
  sep #$20
  .a8
  rts

; ---- side of the player against $1B80 (effects only) ----
  at $EA50
PlayerSide:
  rep #$20
  .a16
  lda $09DD
  cmp #$1B80
  sep #$20
  .a8
  bmi @left
  lda #$00
  bra @store
@left:
  lda #$01
@store:
  ora #$80
  sta $0B
  rts

  pad_to $EA68
UntypedToSix:
  lda $0B
  bne @done
  lda #$06
  sta $02
@done:
  rts

; ---- hover step ----
  at $EA71
Hover:
  rep #$20
  .a16
  lda $1C
  bpl @magnitude
  eor #$FFFF
  inc a
@magnitude:
  cmp #$0100
  bcc @accelerate
  lda $1E
  eor #$00E0
  sta $1E
@accelerate:
  lda $1E
  and #$00FF
  bit #$0080
  beq @positive
  ora #$FF00
@positive:
  clc
  adc $1C
  sta $1C
  sep #$20
  .a8
  jsl B02_VERTICAL
  lda $24
  sec
  sbc $08
  clc
  adc $1EA4
  sta $1EA4
  lda $39
  beq @height
  dec $39
  rts
@height:
  lda $08
  cmp #$3B
  bne @done
  sta $08
  lda #$8D
  sta $1EA4
  lda #$06
  sta $02
@done:
  rts

  at $EAC4
Nothing:
  rts

; ---- closing hand-over and drop-in tree ----
  at $EAC5
HandOver:
  lda #$80
  sta $1E6E
  ldx $3B
  at $EACC
  jmp ($EACF,x)
  at $EACF
HandOverStates:
  .word HandOverFirst, HandOverClosing, HandOverWait, DropInWait, DropInFall, DropInEnd

  at $EADB
HandOverFirst:
  stz a:$00CB
  stz a:$00CC
  stz a:$00CD
  stz $0B
  lda #$02
  sta $3B
  stz $1F1F
  stz $1F20
  jsl B02_ON_SCREEN
  rtl

; ---- state 2: the closing sequence (effects only) ----
  at $EAF5
HandOverClosing:
  jsl B3F_CLOSING
  lda $34
  bpl @done
  lda #$04
  sta $3B
  lda #$FA
  sta $39
@done:
  rtl

  pad_to $EB08
HandOverWait:
  dec $39
  bne @done
  lda #$01
  sta $1FD3
  dec $0CC8
  lda #$01
  sta $0CD2
  lda #$06
  sta $0CC9
  stz $0CCA
  jml B02_DELETE
@done:
  rtl

  at $EB26
DropInWait:
  rep #$10
  .i16
  ldx $3E
  lda a:$0034,x
  sep #$10
  .i8
  bne @released
  lda $02
  cmp #$14
  bne @on_screen
  lda $03
  cmp #$02
  bne @on_screen
  rtl
@on_screen:
  jsl B02_ON_SCREEN
  rtl
@released:
  rep #$20
  .a16
  lda #$FB00
  sta $1C
  stz $1A
  lda $1E60
  sec
  sbc #$0030
  sta $08
  jsl B04_RANDOM
  asl a
  and #$007E
  clc
  adc $1E5D
  clc
  adc #$0040
  sta $05
  sep #$20
  .a8
  lda #$08
  sta $3B
  stz $39
  lda $38
  tsb $11
  lda $0B
  and #$0F
  asl a
  tax
  lda $CE45,x
  sta $3A
  lda $CE46,x
  jml B04_ANIM_START

  at $EB85
DropInFall:
  lda $3A
  beq @move
  dec $3A
  rtl
@move:
  jsl B02_MOVE
  dec $39
  lda $39
  and #$01
  beq @done
  jsl B02_ON_SCREEN
  jsl B04_ANIM_STEP
  rep #$20
  .a16
  lda $1E60
  clc
  adc #$0100
  cmp $08
  sep #$20
  .a8
  bcs @done
  inc $3B
  inc $3B
@done:
  rtl

  at $EBB4
DropInEnd:
  jml B02_DELETE
  at $EBB8

; ---- move-and-impact step ----
  pad_to $EC68
MoveImpact:
  sep #$30
  inc $39
  jsl B02_MOVE
  rep #$20
  .a16
  lda $05
  sta f:$7FCDA6
  clc
  adc f:$7FCDA2
  sec
  sbc f:$7FCDA4
  sta $05
  cmp #$1C00
  bpl @end
  lda $08
  cmp #$0100
  bmi @end
  cmp #$0184
  sep #$20
  .a8
  bpl @impact
  jsl B04_COLLIDE
  lda $2B
  beq @restore
@impact:
  lda #$49
  jsl B01_REQUEST
  lda #$1E
  ldx #$02
  ldy #$01
  jsl B04_CAMERA_REGS
  jsr B02_BURST4 & $FFFF
@end:
  sep #$20
  lda #$3C
  sta $3A
  rep #$10
  .i16
  ldx $3E
  lda #$01
  sta a:$0003,x
  lda #$06
  sta $03
  sep #$10
  .i8
@restore:
  lda f:$7FCDA6
  sta $05
  lda f:$7FCDA7
  sta $06
  rts

; ---- countdown step with terrain block rewrite ----
  at $ECD4
Countdown:
  lda $3A
  cmp #$3C
  bne @count
  lda $08
  cmp #$82
  bcs @count
  lda $2B
  bit #$04
  beq @count
  jsr Rewrite
@count:
  dec $3A
  bne @done
  rep #$10
  .i16
  ldx $3E
  lda #$02
  sta a:$0003,x
  lda #$08
  sta $03
  rep #$20
  .a16
  lda $1A
  eor #$FFFF
  inc a
  sta $1A
  lda $1C
  eor #$FFFF
  inc a
  sta $1C
@done:
  sep #$30
  .a8
  .i8
  rts

; ---- linked-record steps ----
  at $ED0F
LinkedCountdown:
  jsl B02_MOVE
  dec $39
  bne @done
  rep #$10
  .i16
  ldx $3E
  lda #$00
  sta a:$0003,x
  sta a:$000B,x
  lda #$02
  sta $03
  sep #$10
  .i8
@done:
  rts
  at $ED2A

  pad_to $ED70
LinkedStarted:
  jsl B02_MOVE
  rep #$10
  .i16
  ldx $3E
  lda a:$0003,x
  beq @done
  lda #$06
  sta $03
@done:
  sep #$10
  .i8
  rts

  at $ED84
LinkedTurn:
  rep #$10
  .i16
  ldx $3E
  lda a:$0003,x
  cmp #$02
  bne @done
  lda #$08
  sta $03
  rep #$20
  .a16
  lda $1A
  eor #$FFFF
  inc a
  sta $1A
  lda $1C
  eor #$FFFF
  inc a
  sta $1C
@done:
  sep #$30
  .a8
  .i8
  rts

  at $EDA8
LinkedIdle:
  jsl B02_MOVE
  rep #$10
  .i16
  ldx $3E
  lda a:$0003,x
  bne @done
  lda #$02
  sta $03
@done:
  sep #$10
  .i8
  rts

; ---- terrain block rewrite: read, rule and write passes ----
  at $EDBC
Rewrite:
  rep #$20
  .a16
  sep #$10
  ldx #$00
  stx $35
  stx $36
  ldy #$00
@point:
  lda $CE1D,y
  sta a:$0000
  lda $CE1F,y
  sta a:$0002
  jsr ReadPoint
  ldy $36
  iny
  iny
  iny
  iny
  sty $36
  cpy #$28
  bmi @point
  jsr Rules
  jsr WritePoints
  sep #$20
  .a8
  rts

  at $EDEC
ReadPoint:
  .a16
  rep #$20
  lda $05
  clc
  adc f:$7FCDA2
  sec
  sbc f:$7FCDA4
  clc
  adc a:$0000
  sta a:$0000
  lda $08
  clc
  adc a:$0002
  sta a:$0002
  jsl B04_MAP_READ
  ldx $35
  sta f:$7FCDB0,x
  sta f:$7FCDD0,x
  inx
  inx
  stx $35
  rts

; ---- rule pass over the block buffer (effects only) ----
B0 = $7FCDB0
B1 = $7FCDB2
B2 = $7FCDB4
B3 = $7FCDB6
B4 = $7FCDB8
  at $EE1D
Rules:
  rep #$20
  ldx #$12
@clear:
  lda f:B0,x
  beq @next
  cmp #$0123
  beq @zero
  cmp #$0124
  bne @next
@zero:
  lda #$0000
  sta f:B0,x
@next:
  dex
  dex
  cpx #$0A
  bpl @clear
  lda f:B2
  beq @done
  cmp #$00F0
  beq @done
  cmp #$00F1
  beq @done
  cmp #$0127
  beq @to_f0
  cmp #$0019
  beq @to_f0
  cmp #$00B0
  beq @to_f0
  ; any other B2: toward $00F1
  lda f:B1
  beq @f1_b3
  cmp #$00F0
  beq @f1_b3
  cmp #$00F1
  beq @f1_b3
  lda f:B0
  cmp #$00F1
  bne @f1_b1_plain
  lda #$004D
  bra @f1_b1
@f1_b1_plain:
  lda #$00B0
@f1_b1:
  sta f:B1
@f1_b3:
  lda f:B3
  beq @f1_b2
  cmp #$00F0
  beq @f1_b2
  cmp #$00F1
  beq @f1_b2
  lda f:B4
  cmp #$00F1
  bne @f1_b3_plain
  lda #$004D
  bra @f1_b3_store
@f1_b3_plain:
  lda #$0019
@f1_b3_store:
  sta f:B3
@f1_b2:
  lda #$00F1
  sta f:B2
@done:
  rts
@to_f0:
  lda f:B1
  beq @f0_b3
  cmp #$00F0
  beq @f0_b3
  cmp #$00F1
  beq @f0_b3
  lda f:B0
  cmp #$00F0
  bne @f0_b1_plain
  lda #$004D
  bra @f0_b1
@f0_b1_plain:
  lda #$0018
@f0_b1:
  sta f:B1
@f0_b3:
  lda f:B3
  beq @f0_b2
  cmp #$00F0
  beq @f0_b2
  cmp #$00F1
  beq @f0_b2
  lda f:B4
  cmp #$00F0
  bne @f0_b3_plain
  lda #$004D
  bra @f0_b3_store
@f0_b3_plain:
  lda #$00AF
@f0_b3_store:
  sta f:B3
@f0_b2:
  lda #$00F0
  sta f:B2
  rts

; ---- write pass: eleven points back into the terrain map ----
  pad_to $EF14
WritePoints:
  rep #$20
  ldx #$00
  ldy #$00
  stx $35
  stx $36
@point:
  lda $CE1D,y
  clc
  adc $05
  clc
  adc f:$7FCDA2
  sec
  sbc f:$7FCDA4
  sta a:$0000
  lda $CE1F,y
  clc
  adc $08
  sta a:$0002
  lda f:$7FCDB0,x
  sta a:$0008
  jsl B04_MAP_WRITE
  jsl B00_REDRAW
  ldy $36
  iny
  iny
  iny
  iny
  sty $36
  ldx $35
  inx
  inx
  stx $35
  cpx #$16
  bmi @point
  rts

; ---- part creation loops and the part fill ----
  at $EF5C
PartsDown:
  .a8
  sep #$20
  rep #$10
  .i16
  jsl B02_FREE_MAIN
  bne @done
  jsr PartFill
  lda #$12
  sta a:$0002,x
  dec $39
  bpl PartsDown
@done:
  sep #$30
  .i8
  rts

  at $EF75
PartsUp:
  rep #$10
  .i16
  jsl B02_FREE_MAIN
  bne @done
  jsr PartFill
  lda #$14
  sta a:$0002,x
  inc $39
  lda $39
  cmp #$08
  bne PartsUp
  stz $39
@done:
  sep #$30
  .i8
  rts

  at $EF92
PartFill:
  rep #$10
  .i16
  inc a:$0000,x
  lda #$50
  sta a:$000A,x
  stz a:$0018,x
  lda $39
  sta a:$000B,x
  lda #$02
  sta a:$0001,x
  stz a:$0003,x
  rep #$20
  .a16
  lda $39
  asl a
  and #$0002
  tay
  lda #$1B00
  clc
  adc $CE19,y
  sta a:$0005,x
  sta a:$003C,x
  lda $08
  sta a:$0008,x
  lda #$CE0F
  sta a:$0020,x
  tdc
  sta a:$003E,x
  sep #$20
  .a8
  rts
