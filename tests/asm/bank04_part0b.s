; Bank $04 $D800-$DFFF as the game's shared helpers run it: the stage-index compare,
; the defeat mark and the sound upload start, the row copy into bank $7F, the colour
; row save and fade, and the blanking and NMI switches. The routines given only by what
; they do ($D8F3 and those from $DB6F on) are not here. Code that is not ours stays $DB
; (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B00_UPLOAD = $0084BC            ; upload by table A and a sound request

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $D8CF

; ---- $D8CF: compare the stage index $1FAE with 12 ----
  at $D8CF
  .a8
  .i8
StageIndex:
  lda $1FAE
  cmp #$0C
  at $D8D4
  rtl

; ---- $D8D5: mark the object (+$30 = 1) when the player has no hit points ----
  at $D8D5
Defeated:
  lda $09FF
  and #$7F
  bne @out
  at $D8DC
  lda #$01
  sta $30
@out:
  at $D8E0
  rtl

; ---- $D8E1: upload and request by the number at $8917 ----
  at $D8E1
SoundUpload:
  lda $8917
  at $D8E4
  jsl B00_UPLOAD
  at $D8E8
  lda #$01
  sta $1FB5
  lda #$80
  sta $1F36
  at $D8F2
  rtl

  pad_to $D98B

; ---- $D98B: copy a block from bank $00 to bank $7F by the row A at $B4D3 ----
  at $D98B
RowCopy:
  phb
  rep #$30
  .a16
  .i16
  and #$00FF
  asl a
  asl a
  asl a
  tax
  lda $B4D3,x
  pha
  ldy $B4D5,x
  lda $B4D7,x
  plx
  at $D9A0
  mvn #$00,#$7F
  sep #$30
  .a8
  .i8
  plb
  at $D9A6
  rtl

; ---- $D9A7: save Y bytes of colours from row A into $0880 ----
  at $D9A7
ColourSave:
  rep #$30
  .a16
  .i16
  and #$00FF
  asl a
  asl a
  asl a
  asl a
  asl a
  tax
  sta $08C0
  sty a:$0000
  ldy #$0000
@copy:
  at $D9BB
  lda f:$000300,x
  sta $0880,y
  inx
  inx
  iny
  iny
  cpy a:$0000
  bne @copy
  at $D9CB
  sep #$30
  .a8
  .i8
  at $D9CD
  rtl

; ---- $D9CE: write the saved colours back darkened by level A ----
  at $D9CE
ColourFade:
  rep #$30
  .a16
  .i16
  and #$00FF
  sta $08C2
  sty a:$0002
  ldx $08C0
  ldy #$0000
@fade:
  at $D9DF
  lda $0880,y
  at $D9E2
  jsr Darken
  at $D9E5
  sta f:$000300,x
  inx
  inx
  iny
  iny
  cpy a:$0002
  bne @fade
  at $D9F2
  sep #$30
  .a8
  .i8
  inc a:$00A1
  at $D9F7
  rtl

; ---- $D9F8: darken colour A by the level $08C2 ----
  at $D9F8
Darken:
  .a16
  .i16
  sta $08C4
  lda $08C2
  sta a:$0000
  lda $08C4
  and #$001F
  sec
  sbc a:$0000
  bpl @red
  lda #$0000
@red:
  sta $08C6
  jsr Times32
  lda $08C4
  and #$03E0
  sec
  sbc a:$0000
  bpl @green
  lda #$0000
@green:
  ora $08C6
  sta $08C6
  jsr Times32
  lda $08C4
  and #$7C00
  sec
  sbc a:$0000
  bpl @blue
  lda #$0000
@blue:
  ora $08C6
  at $DA40
  rts

; ---- $DA41: word $0000 times 32 ----
  at $DA41
Times32:
  asl a:$0000
  asl a:$0000
  asl a:$0000
  asl a:$0000
  asl a:$0000
  at $DA50
  rts

; ---- $DA51: forced blank after reading RDNMI ----
  at $DA51
Blank:
  .a8
  .i8
  lda $4210
  bpl @once
  lda $4210
@once:
  lda a:$00B4
  ora #$80
  sta $2100
  sta a:$00B4
  rtl

  pad_to $DA6B

; ---- $DA6B, $DA74: NMI on, NMI and timers off ----
  at $DA6B
NmiOn:
  lda a:$00C3
  ora #$80
  sta $4200
  at $DA73
  rtl
  at $DA74
NmiOff:
  lda a:$00C3
  and #$01
  sta $4200
  at $DA7C
  rtl

  pad_to $10000
