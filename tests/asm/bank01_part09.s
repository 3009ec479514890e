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
B02_INIT_RECORD = $02E15C       ; record initialisation from the type's parameter row
B02_DISPATCH    = $02DB3F       ; interaction dispatcher on +$33
B04_CARRY       = $04C07F       ; move the player by the object's displacement
B04_COLLIDE     = $04C0F7       ; terrain collision, result in +$2B
B02_DELETE_LINK = $02D917       ; delete with link
B02_LARGE_FRAME = $02DDF6       ; per-frame routine of large handler trees
B04_SOLID       = $04BFAE       ; solid-object test against the player
B02_DELETE_THIS = $02D928       ; delete the current object
B02_STAMP       = $02C411       ; stamp terrain pattern A at ($002C,$002E)
B04_CONTACT     = $04BF72       ; contact test against the slot-$0CC8 object
B02_EFFECT_AT   = $02DED5       ; effect object at X + low byte, Y + high byte of A
PIECES          = $C620         ; X offsets of the four pieces (data bank)
B04_SHOT_CHECK  = $04CB74       ; shot-versus-object check, Z clear on a hit with effect
ROWS            = $C62E         ; Y offsets of the two burst rows (data bank)
B04_HITBOX      = $04CC5C       ; hitbox overlap test against X, carry set on contact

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

; ---- Main-object type $37: the platform that lifts the player ----
  at $CBA9
Type37Root:
  ldx $01
  at $CBAB
  jsr (Type37States,x)
  at $CBAE
  rtl
Type37States:
  .word Type37Init, Type37Active, Type37Delete, Type37Lift, Type37Top, Type37Large

  at $CBBB
Type37Init:
  jsl B02_INIT_RECORD
  at $CBBF
  lda #$06
  sta $12
  lda #$02
  sta $01
  stz $02
  rep #$20
  .a16
  stz $1C
  stz $1A
  lda $08
  sta $36
  lda #$C5D4
  sta $20
  sep #$20
  .a8
  stz $1F
  stz $1E
  stz $35
  lda #$00
  at $CBE2
  jsl B04_ANIM_START
  at $CBE6
  rts

  at $CBE7
Type37Lift:
  jsl B02_ON_SCREEN
  at $CBEB
  jsl B04_ANIM_STEP
  at $CBEF
  jsl B02_DISPATCH
  at $CBF3
  lda $35
  bne @running
  at $CBF7
  lda #$01
  at $CBF9
  jsl B04_ANIM_START
  at $CBFD
  rep #$20
  .a16
  lda #$00C0
  sta $1C
  sep #$20
  .a8
  inc $35
  lda #$3C
  sta $34
  at $CC0C
  rts
@running:
  at $CC0D
  jsr SolidTest
  at $CC10
  lda $2C
  and #$01
  beq @rise
  at $CC16
  jsl B04_CARRY
@rise:
  at $CC1A
  jsr RiseTest
  at $CC1D
  bne @top
  at $CC1F
  jsl B02_MOVE
@top:
  at $CC23
  rts

  at $CC24
Type37Top:
  jsl B02_ON_SCREEN
  at $CC28
  jsl B04_ANIM_STEP
  at $CC2C
  jsr SolidTest
  at $CC2F
  lda $2C
  and #$01
  beq @count
  at $CC35
  jsl B04_CARRY
@count:
  at $CC39
  stz $30
  dec $34
  bne @wait
  at $CC3F
  lda #$00
  at $CC41
  jsl B04_ANIM_START
  at $CC45
  lda #$02
  sta $01
  sta $02
  rep #$20
  .a16
  lda #$FF20
  sta $1C
  sep #$20
  .a8
@wait:
  at $CC54
  rts

  at $CC55
Type37Large:
  jsl B02_LARGE_FRAME
  at $CC59
  rts

  at $CC5A
Type37Active:
  jsl B02_ON_SCREEN
  at $CC5E
  jsl B04_ANIM_STEP
  at $CC62
  stz $35
  ldx $02
  at $CC66
  jsr (Type37Subs,x)
  at $CC69
  rts
Type37Subs:
  .word Type37Rest, Type37Sink

  at $CC6E
Type37Delete:
  jsl B02_DELETE_LINK
  at $CC72
  rts

  at $CC73
Type37Rest:
  jsr SolidTest
  at $CC76
  lda $2C
  and #$01
  beq @done
  at $CC7C
  jsl B04_CARRY
@done:
  at $CC80
  rts

  at $CC81
Type37Sink:
  jsr SolidTest
  at $CC84
  jsl B02_MOVE
  at $CC88
  lda $2C
  and #$01
  beq @terrain
  at $CC8E
  jsl B04_CARRY
@terrain:
  at $CC92
  jsl B04_COLLIDE
  at $CC96
  lda $2B
  bit #$04
  beq @done
  at $CC9C
  stz $02
@done:
  at $CC9E
  rts

  at $CC9F
RiseTest:
  rep #$20
  .a16
  lda $36
  sec
  sbc $08
  cmp #$00C0
  sep #$20
  .a8
  bpl @top
  at $CCAD
  lda #$40
  tsb $33
  lda #$00
  at $CCB3
  rts
@top:
  at $CCB4
  lda #$40
  trb $33
  lda #$01
  at $CCBA
  rts

  at $CCBB
SolidTest:
  lda #$80
  sta $2C
  at $CCBF
  jsl B04_SOLID
  at $CCC3
  rts

; ---- Main-object type $3A: the terrain that breaks under the slot-$0CC8 object ----
  at $CCC4
Type3ARoot:
  ldx $01
  at $CCC6
  jsr (Type3AStates,x)
  at $CCC9
  rtl
Type3AStates:
  .word Type3AInit, Type3AActive, Type3ADelete, Type3ACount, Type3ABack, Type3ALarge

  at $CCD6
Type3AInit:
  jsl B02_INIT_RECORD
  at $CCDA
  lda #$0C
  sta $12
  lda #$01
  sta $30
  lda #$02
  sta $01
  stz $02
  rep #$20
  .a16
  lda #$C616
  sta $20
  sep #$20
  .a8
  at $CCF1
  rts

  at $CCF2
Type3ACount:
  lda $33
  bmi @dispatch
  at $CCF6
  dec $30
  bne Type3AActive
@dispatch:
  at $CCFA
  jsl B02_DISPATCH
  at $CCFE
  rts

  at $CCFF
Type3ABack:
  lda #$02
  sta $01
  bra Type3AActive

  at $CD05
Type3ALarge:
  jsl B02_LARGE_FRAME
  at $CD09
  rts

  at $CD0A
Type3AActive:
  jsl B02_ON_SCREEN
  at $CD0E
  ldx $02
  at $CD10
  jsr (Type3ASubs,x)
  at $CD13
  rts
Type3ASubs:
  .word Type3AWait, Type3ABreak

  at $CD18
Type3ADelete:
  jsl B02_DELETE_THIS
  at $CD1C
  rts

  at $CD1D
Type3AWait:
  lda #$80
  sta $2C
  jsl B04_CONTACT
  at $CD25
  lda $2C
  and #$01
  beq @done
  at $CD2B
  stz $35
  lda #$20
  sta $34
  lda #$02
  sta $02
@done:
  at $CD35
  rts

  at $CD36
Type3ABreak:
  lda $34
  beq @gone
  at $CD3A
  and #$0F
  bne @count
  at $CD3E
  jsr PieceEffects
  at $CD41
  jsr PieceTerrain
  at $CD44
  inc $35
  jsr PieceEffects
  at $CD49
  jsr PieceTerrain
  at $CD4C
  inc $35
  lda $35
  cmp #$04
  beq @gone
@count:
  at $CD54
  dec $34
  at $CD56
  rts
@gone:
  at $CD57
  lda #$04
  sta $01
  at $CD5B
  rts

  at $CD5C
PieceTerrain:
  lda $35
  tay
  rep #$21
  .a16
  lda $05
  sep #$20
  .a8
  clc
  adc PIECES,y
  rep #$20
  .a16
  sta f:$00002C
  lda $08
  sec
  sbc #$0008
  sta f:$00002E
  lda #$0000
  sep #$20
  .a8
  at $CD7E
  jsl B02_STAMP
  at $CD82
  rts

  at $CD83
PieceEffects:
  lda $35
  tay
  lda #$00
  xba
  lda PIECES,y
  at $CD8C
  jsl B02_EFFECT_AT
  at $CD90
  lda #$10
  xba
  lda PIECES,y
  at $CD96
  jsl B02_EFFECT_AT
  at $CD9A
  rts

; ---- Main-object type $3B: the one-shot terrain switch ----
  at $CD9B
Type3BRoot:
  ldx $01
  at $CD9D
  jsr (Type3BStates,x)
  at $CDA0
  rtl
Type3BStates:
  .word Type3BDecide, Type3BDecide, Type3BDelete, Type3BDecide, Type3BDecide, Type3BDecide

  at $CDAD
Type3BDecide:
  jsr CountPresent
  at $CDB0
  cmp #$02
  bmi @stamp
  at $CDB4
  cmp #$08
  beq @stamp
  at $CDB8
  lda a:$1FD8
  and #$30
  beq @done
@stamp:
  at $CDBF
  jsr Stamp7
@done:
  at $CDC2
  lda #$04
  sta $01
  at $CDC6
  rts

  at $CDC7
Type3BDelete:
  jsl B02_DELETE_THIS
  at $CDCB
  rts

  at $CDCC
CountPresent:
  lda #$00
  ldx #$0E
@each:
  at $CDD0
  bit a:$1FBC,x
  bvc @next
  at $CDD5
  inc a
@next:
  at $CDD6
  dex
  dex
  bpl @each
  at $CDDA
  rts

  at $CDDB
Stamp7:
  rep #$20
  .a16
  lda #$0C68
  sta f:$00002C
  lda #$06C8
  sta f:$00002E
  lda #$0007
  sep #$20
  .a8
  at $CDF0
  jsl B02_STAMP
  at $CDF4
  rts

; ---- Main-object type $3C: the terrain that only shot type $12 breaks ----
  at $CDF5
Type3CRoot:
  ldx $01
  at $CDF7
  jsr (Type3CStates,x)
  at $CDFA
  rtl
Type3CStates:
  .word Type3CInit, Type3CActive, Type3CDelete, Type3CBack6, Type3CBack8, Type3CBackA

  at $CE07
Type3CInit:
  jsl B02_INIT_RECORD
  at $CE0B
  lda #$0C
  sta $12
  lda #$02
  sta $01
  stz $02
  stz $2F
  stz $1E
  stz $1F
  rep #$20
  .a16
  stz $1C
  stz $1A
  lda #$C624
  sta $20
  sep #$20
  .a8
  at $CE28
  rts

  at $CE29
Type3CBack6:
  lda #$02
  sta $01
  stz $30
  bra Type3CActive
  at $CE31
Type3CBack8:
  lda #$02
  sta $01
  bra Type3CActive
  at $CE37
Type3CBackA:
  lda #$02
  sta $01
  jmp Type3CActive

  at $CE3E
Type3CActive:
  jsl B02_ON_SCREEN
  at $CE42
  ldx $02
  at $CE44
  jsr (Type3CSubs,x)
  at $CE47
  rts
Type3CSubs:
  .word Type3CWait, Type3CApart

  at $CE4C
Type3CDelete:
  jsl B02_DELETE_THIS
  at $CE50
  rts

  at $CE51
Type3CWait:
  jsl B04_SHOT_CHECK
  at $CE55
  beq @done
  at $CE57
  lda a:$1F2F
  cmp #$12
  bne @done
  at $CE5E
  lda #$B4
  sta $34
  lda #$02
  sta $02
@done:
  at $CE66
  rts

  at $CE67
Type3CApart:
  dec $34
  beq @end
  at $CE6B
  lda $34
  and #$0F
  bne @done
  at $CE71
  jsr Burst
@done:
  at $CE74
  rts
@end:
  at $CE75
  jsr Stamp5
  at $CE78
  lda #$04
  sta $01
  at $CE7C
  rts

  at $CE7D
Stamp5:
  rep #$20
  .a16
  clc
  lda $05
  sec
  sbc #$0010
  sta f:$00002C
  lda $08
  sec
  sbc #$0008
  sta f:$00002E
  sep #$20
  .a8
  lda #$05
  at $CE98
  jsl B02_STAMP
  at $CE9C
  rts

.macro burst_one xoff
  lda ROWS,y
  xba
  lda #xoff
  jsl B02_EFFECT_AT
.endmacro
  at $CE9D
Burst:
  ldy #$00
  burst_one $F0
  at $CEA9
  burst_one $00
  at $CEB3
  burst_one $10
  at $CEBD
  ldy #$01
  burst_one $F0
  at $CEC9
  burst_one $00
  at $CED3
  burst_one $10
  at $CEDD
  rts

; ---- T6 slot 8: the contact trigger (built from its effects) ----
  at $CEDE
Trigger:
  lda $01
  bne @set
  at $CEE2
  inc $01
  lda #$2D
  sta $20
  lda #$D8
  sta $21
@set:
  at $CEEC
  lda $02
  bne @player_state
  at $CEF0
  rep #$10
  .i16
  ldx #$09D8
  at $CEF5
  jsl B04_HITBOX
  at $CEF9
  bcs @contact
  at $CEFB
  rtl
@contact:
  at $CEFC
  sep #$10
  .i8
  lda $0B
  bne @player_state
  at $CF02
  lda a:$0A8E
  bne @raise
  at $CF07
  rtl
@raise:
  at $CF08
  lda #$20
  tsb a:$1F5D
  nop                   ; two bytes of no stated effect
  nop
  at $CF0F
  jml B02_DELETE_LINK
@player_state:
  at $CF13
  lda a:$09DA
  cmp #$1C
  beq @keep
  at $CF1A
  cmp #$1E
  bne @clear
@keep:
  at $CF1E
  rtl
@clear:
  at $CF1F
  lda #$80
  trb a:$1F5D
  at $CF24
  jml B02_DELETE_LINK

; ---- Small-object type $0D: the object that drops onto a target ----
  at $CF28
Type0DRoot:
  ldx $01
  at $CF2A
  jmp (Type0DStates,x)
Type0DStates:
  .word Type0DInit, Type0DActive, Type0DDelete, Type0DActive, Type0DActive, Type0DActive

  at $CF39
Type0DInit:
  lda #$04
  sta $12
  lda #$02
  sta $01
  stz $18
  rep #$20
  .a16
  sec
  lda a:$1E60
  sbc #$0030
  sta $08
  sep #$20
  .a8
  lda #$06
  at $CF52
  jml B04_ANIM_START

  at $CF56
Type0DActive:
  lda a:$1F54
  cmp #$04
  beq @end
  at $CF5D
  lda a:$1F55
  cmp #$0A
  bne @run
@end:
  at $CF64
  lda #$04
  sta $01
  at $CF68
  rtl
@run:
  at $CF69
  ldx $02
  at $CF6B
  jsr (Type0DSubs,x)
  at $CF6E
  jsl B02_ON_SCREEN
  at $CF72
  jml B04_ANIM_STEP
Type0DSubs:
  .word Type0DDrop, Type0DLanded

  at $CF7A
Type0DDrop:
  rep #$30
  .a16
  .i16
  ldx $1E
  sec
  lda a:$0008,x
  sbc $08
  cmp #$0030
  bmi @near
  at $CF89
  clc
  lda $08
  adc #$0008
  sta $08
  bra @done
@near:
  at $CF93
  lda a:$0008,x
  sta $08
  sep #$30
  .a8
  .i8
  lda #$02
  sta $02
  lda #$0E
  at $CFA0
  jsl B04_ANIM_START
@done:
  at $CFA4
  sep #$30
  .a8
  .i8
  at $CFA6
  rts

  at $CFA7
Type0DLanded:
  lda a:$1F56
  cmp #$0E
  bne @done
  at $CFAE
  lda #$04
  sta $01
@done:
  at $CFB2
  rts

  at $CFB3
Type0DDelete:
  jml B02_DELETE_THIS

; ---- Small-object types $1B/$1C: root and the overlay of sub-type 0 ----
  at $CFB7
Type1BRoot:
  ldx $0B
  at $CFB9
  jmp (Type1BSubs,x)
Type1BSubs:
  .word Overlay, $D025, $D077

  at $CFC2
Overlay:
  lda a:$1F54
  cmp #$04
  beq @end
  at $CFC9
  rep #$10
  .i16
  ldx $1A
  lda a:$003D,x
  sep #$10
  .i8
  and #$03
  beq @hidden
  at $CFD6
  cmp $1C
  beq @place
  at $CFDA
  sta $1C
  lda #$02
  at $CFDE
  jsl B04_ANIM_START
@place:
  at $CFE2
  jsr PlaceOverlay
  at $CFE5
  jsl B02_ON_SCREEN
  at $CFE9
  jml B04_ANIM_STEP
@hidden:
  at $CFED
  stz $1C
  at $CFEF
  rtl
@end:
  at $CFF0
  jml B02_DELETE_THIS

  at $CFF4
PlaceOverlay:
  rep #$10
  .i16
  ldx $1A
  lda a:$0011,x
  inc a
  inc a
  sta $11
  bit #$40
  rep #$20
  .a16
  beq @unflipped
  at $D005
  lda $D9FA
  clc
  adc a:$0005,x
  sta $05
  bra @y
@unflipped:
  at $D010
  lda $D9FC
  clc
  adc a:$0005,x
  sta $05
@y:
  at $D019
  lda $D9FE
  clc
  adc a:$0008,x
  sta $08
  sep #$30
  .a8
  .i8
  at $D024
  rts
