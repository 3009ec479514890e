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
B04_ANIM_START  = $04B967       ; start animation sequence A of the set +$16
B01_SOUND       = $01802B       ; sound request A
B02_FREE_SMALL  = $02D859       ; free record of the small object list
B02_MOVE_X      = $02D7F3       ; horizontal motion step
B02_MOVE        = $02D78E       ; motion step
B02_POS_TEST    = $02DF16       ; position test, carry set inside
B04_EFFECT      = $04D6E0       ; standard effect spawn
B04_SPAWN_LINK  = $04D757       ; spawn a linked record
B04_DIRECTION   = $04D323       ; direction from ($0000,$0002) to ($0004,$0006)
HEADING_SPEED   = $06E18E       ; X/Y speed pairs by heading, 8 bytes apart
DAMAGE          = $06E4A5       ; damage table: a word offset per class, then bytes
CANDIDATES      = $7FB808       ; the target choice's candidate list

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

; ---- T5 slot 33: straight flight from the fixed slot $0CC8 ----
  at $C8AF
Slot33Root:
  ldx $01
  at $C8B1
  jmp (Slot33States,x)
Slot33States:
  .word Slot33Init, Slot33Fly, Slot33Effect, Slot33Spawn, Slot33Spawn

  at $C8BE
Slot33Init:
  lda #$02
  sta $01
  lda #$3D
  sta $16
  lda a:$0CE0
  sta $18
  stz $12
  lda #$03
  jsl B04_ANIM_START
  at $C8D3
  stz $30
  rep #$20
  .a16
  lda #$BBEA
  sta $20
  lda a:$0CD0
  clc
  adc #$0002
  sta $08
  lda $0B
  and #$00FF
  asl a
  tax
  lda $BBEE,x
  jsl B01_MIRROR_H
  at $C8F3
  clc
  adc a:$0CCD
  sta $05
  lda #$FA00
  jsl B01_MIRROR_H
  at $C900
  sta $1A
  stz $1E
  lda #$0051
  jsl B01_SOUND
  at $C90B
  sep #$20
  .a8
  jsl B02_FREE_SMALL
  .i16
  at $C911
  bne @none
  at $C913
  inc a:$0000,x
  lda #$10
  sta a:$000A,x
  lda #$0D
  sta a:$000B,x
  lda #$10
  sta a:$0002,x
  lda $11
  and #$70
  sta a:$0011,x
  stz a:$0018,x
  rep #$20
  .a16
  lda #$0008
  jsl B01_MIRROR_H
  at $C938
  clc
  adc $05
  sta a:$0005,x
  lda $08
  sta a:$0008,x
  stz a:$001A,x
  lda #$0100
  sta a:$001C,x
@none:
  at $C94C
  sep #$20
  .a8
  at $C94E
  jml B02_ON_SCREEN
  .i8

  at $C952
Slot33Fly:
  lda $0E
  bne @move
  at $C956
  dec a:$0D15
  at $C959
  jml B02_DELETE
@move:
  at $C95D
  jsl B02_MOVE_X
  at $C961
  jsl B04_ANIM_STEP
  at $C965
  jml B02_ON_SCREEN

  at $C969
Slot33Effect:
  jsl B04_EFFECT
  at $C96D
  bra Slot33Gone
  at $C96F
Slot33Spawn:
  jsl B04_SPAWN_LINK
Slot33Gone:
  at $C973
  dec a:$0D15
  at $C976
  jml B02_DELETE

; ---- T5 slot 34: homing flight from the fixed slot $0CC8 ----
  at $C97A
Slot34Root:
  ldx $01
  at $C97C
  jmp (Slot34States,x)
Slot34States:
  .word Slot34Init, Slot34Fly, Slot34Effect, Slot34Spawn, Slot34Spawn

  at $C989
Slot34Init:
  lda #$02
  sta $01
  lda #$3D
  sta $16
  lda a:$0CE0
  sta $18
  stz $12
  stz $30
  lda #$10
  sta $3D
  lda #$22
  bit $11
  bvs @heading
  at $C9A4
  clc
  adc #$08
@heading:
  at $C9A7
  sta $17
  stz $37
  rep #$20
  .a16
  lda #$012C
  sta $38
  lda #$BBF2
  sta $20
  lda a:$0CD0
  clc
  adc #$FFFE
  sta $08
  lda $0B
  and #$00FF
  asl a
  tax
  lda $BBF6,x
  jsl B01_MIRROR_H
  at $C9CE
  clc
  adc a:$0CCD
  sta $05
  lda #$FC00
  jsl B01_MIRROR_H
  at $C9DB
  sta $1A
  stz $1C
  stz $1E
  lda #$0050
  jsl B01_SOUND
  at $C9E8
  sep #$20
  .a8
  lda #$40
  trb $11
  jml B02_ON_SCREEN

  at $C9F2
Slot34Fly:
  inc $37
  lda $0E
  bne @alive
  at $C9F8
  dec a:$0D15
  at $C9FB
  jml B02_DELETE
@alive:
  at $C9FF
  lda $38
  beq @steer
  at $CA03
  dec $38
@steer:
  at $CA05
  rep #$20
  .a16
  lda $08
  jsl B02_POS_TEST
  at $CA0D
  sep #$20
  .a8
  bcc @drift
  at $CA11
  jsr Homing
  at $CA14
  bra @move
@drift:
  at $CA16
  jsr Drift
@move:
  at $CA19
  sep #$20
  jsl B02_MOVE
  at $CA1F
  jml B02_ON_SCREEN

  at $CA23
Homing:
  lda $38
  beq @turn
  at $CA27
  lda $3D
  beq @search
  at $CA2B
  dec $3D
  at $CA2D
  bra HeadingDone
@search:
  at $CA2F
  lda $37
  and #$0F
  bne @turn
  at $CA35
  jsr ChooseTarget
  at $CA38
  bcc HeadingDone
  at $CA3A
  jsr Aim
@turn:
  at $CA3D
  lda $37
  and #$03
  bne HeadingDone
  at $CA43
  lda $17
  and #$3F
  sec
  sbc #$1E
  cmp $3A
  beq HeadingSpeed
  at $CA4E
  bpl @down
  at $CA50
  inc a
  bra HeadingSpeed
@down:
  at $CA53
  dec a
HeadingSpeed:
  at $CA54
  and #$0F
  sta a:$0000
  clc
  adc #$1E
  sta $17
  lda a:$0000
  asl a
  asl a
  asl a
  tax
  rep #$20
  .a16
  lda f:HEADING_SPEED,x
  sta $1A
  lda f:HEADING_SPEED+2,x
  sta $1C
HeadingDone:
  at $CA73
  sep #$20
  .a8
  at $CA75
  rts

  at $CA76
Drift:
  lda $3D
  beq @turn
  at $CA7A
  dec $3D
  at $CA7C
  bra @done
@turn:
  at $CA7E
  lda $37
  and #$07
  bne @done
  at $CA84
  lda $17
  and #$3F
  sec
  sbc #$1E
  sta a:$0000
  cmp #$08
  beq @done
  at $CA92
  lda $1B
  bmi @left
  at $CA96
  inc a:$0000
  lda a:$0000
  bra HeadingSpeed
@left:
  at $CA9E
  dec a:$0000
  lda a:$0000
  bra HeadingSpeed
@done:
  at $CAA6
  rts

  at $CAA7
Slot34Effect:
  jsl B04_EFFECT
  at $CAAB
  bra Slot34Gone
  at $CAAD
Slot34Spawn:
  jsl B04_SPAWN_LINK
Slot34Gone:
  at $CAB1
  dec a:$0D15
  at $CAB4
  jml B02_DELETE

  at $CAB8
Aim:
  php
  rep #$30
  .a16
  .i16
  ldx $0C
  lda $05
  sta a:$0000
  lda $08
  sta a:$0002
  lda a:$0005,x
  sta a:$0004
  lda a:$0008,x
  sta a:$0006
  jsl B04_DIRECTION
  at $CAD7
  sep #$20
  .a8
  lsr a
  and #$0F
  sta $3A
  plp
  .i8
  at $CADF
  rts

  at $CAE0
ChooseTarget:
  php
  rep #$30
  .a16
  .i16
  ldx #$0000
  stz $3B
  lda $0A
  and #$00FF
  sta a:$0000
  ldy #$0D18
@scan:
  at $CAF3
  sep #$20
  .a8
  lda a:$0000,y
  beq @next
  at $CAFA
  lda a:$000E,y
  beq @next
  at $CAFF
  lda a:$0001,y
  cmp #$02
  bne @next
  at $CB06
  rep #$20
  .a16
  lda a:$0028,y
  and #$00FF
  asl a
  tax
  lda f:DAMAGE,x
  clc
  adc a:$0000
  tax
  lda f:DAMAGE,x
  and #$00FF
  beq @next
  at $CB22
  ldx $3B
  tya
  sta f:CANDIDATES,x
  inc $3B
  inc $3B
@next:
  at $CB2D
  rep #$20
  at $CB2F
  tya
  clc
  adc #$0040
  cmp #$10D8
  bcs @listed
  at $CB39
  tay
  bra @scan
@listed:
  at $CB3C
  lda $3B
  bne @pick
  at $CB40
  plp
  clc
  at $CB42
  rts
@pick:
  .a16
  .i16
  at $CB43
  ldx #$0000
  ldy #$0000
  stz a:$0010
  lda #$7FFF
  sta a:$0000
  sta a:$0002
@each:
  at $CB55
  lda f:CANDIDATES,x
  tax
  lda a:$0005,x
  sec
  sbc $05
  bpl @xpos
  at $CB62
  eor #$FFFF
  inc a
@xpos:
  at $CB66
  sta a:$0004
  lda a:$0008,x
  sec
  sbc $08
  bpl @ypos
  at $CB71
  eor #$FFFF
  inc a
@ypos:
  at $CB75
  sta a:$0006
  lda a:$0004
  cmp a:$0000
  bmi @keep
  at $CB80
  lda a:$0006
  cmp a:$0002
  bmi @keep
  at $CB88
  sta a:$0002
  lda a:$0004
  sta a:$0000
  txy
@keep:
  at $CB92
  inc a:$0010
  inc a:$0010
  ldx a:$0010
  cpx $3B
  bmi @each
  at $CB9F
  tyx
  lda f:CANDIDATES,x
  sta $0C
  plp
  sec
  at $CBA8
  rts
  .a8
  .i8
