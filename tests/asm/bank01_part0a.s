; Bank $01 $D000-$D7FF as the game's handler trees run it: the sub-type 2 and 4
; handlers of small-object types $1B/$1C, the type-$23 tree, the $28/$29 follower, the
; shared routines of the pickup family and the pickup trees of T6 slots 0 and 1.
; Every routine is entered with D = its object record. Code that is not ours stays $DB.

.p816
.smart -

.segment "CODE"
.org $8000

B01_SOUND       = $01802B       ; sound request A
B02_ON_SCREEN   = $02D636       ; on-screen test, writes +$0E
B02_MOVE        = $02D78E       ; motion step
B02_FREE_SMALL  = $02D859       ; free record of the small object list (Z set, X = record)
B02_DELETE      = $02D928       ; delete the current small record
B02_CREATE      = $02D9C0       ; create a small object of type $0001 with sub-type A
B04_ANIM_STEP   = $04B94A       ; advance the animation stream
B04_ANIM_START  = $04B967       ; start the animation +$16 at sub-stream A
B04_RANDOM      = $04BE35       ; next random byte in A
B04_COLLIDE     = $04C0F7       ; terrain collision, result in +$2B
B04_OVERLAP     = $04CC5C       ; hitbox overlap of D with X: carry set on contact
B04_HOLD_PLAYER = $04D1CA       ; player request: action $9E
B04_FREE_PLAYER = $04D1EF       ; player request: release
B04_DIRECTION   = $04D323       ; direction from ($0000,$0002) to ($0004,$0006)
B04_EFFECT      = $04D6E0       ; standard effect at this object's position
B02_WIDE_WINDOW = $02D58A       ; wide on-screen test: carry set outside
B02_DELETE_LINK = $02D917       ; delete with link
B02_MOVE_ACCEL  = $02D6F8       ; motion step with acceleration
B04_PLAYER_HOLD = $04D0E8       ; player request: action $98
B04_PLAYER_BACK = $04D130       ; player request: the saved action again
SLOT1_COLLECTED = $D820         ; collected sub-state of T6 slot 1 (next window)
SLOT1_DELETE    = $D92E         ; state 4 of T6 slot 1 (next window)
HOLD_FLAG       = $7FCD90
WINDOW_TIMER    = $7FCD91
WINDOW_COUNT    = $7FCD92
POINT_X         = $7FCD92
POINT_Y         = $7FCD94
LEFT_EDGES      = $7FE100
RIGHT_EDGES     = $7FE200

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $D025

; ---- Small-object types $1B/$1C: sub-type 2, the mirrored overlay ----
  at $D025
Overlay:
  .a8
  .i8
  rep #$30
  .a16
  .i16
  ldx $1A
  lda a:$0011,x
  and #$0040
  beq @left
  at $D031
  lda #$0006
  bra @add
@left:
  at $D036
  lda #$FFFA
@add:
  at $D039
  clc
  adc a:$001A,x
  sta $05
  lda a:$0008,x
  sta $08
  sep #$20
  .a8
  lda a:$0011,x
  eor #$40
  sta $11
  lda a:$0002,x
  sta $02
  sep #$10
  .i8
  lda $02
  cmp #$02
  bne @other
  at $D05A
  lda $03
  bne @shown
  at $D05E
  lda #$01
  sta $03
  lda #$0D
  at $D064
  jsl B04_ANIM_START
@shown:
  at $D068
  jml B02_ON_SCREEN
@other:
  at $D06C
  lda $02
  cmp #$04
  bpl @remove
  at $D072
  rtl
@remove:
  at $D073
  jml B02_DELETE

; ---- Sub-type 4: the hold on the player ----
  at $D077
HoldStates:
  ldx $02
  at $D079
  jmp (HoldTable,x)
HoldTable:
  .word HoldStart, HoldWait, HoldOn

  at $D082
HoldStart:
  jsl B04_HOLD_PLAYER
  at $D086
  lda #$00
  sta f:WINDOW_TIMER
  sta f:WINDOW_COUNT
  lda #$02
  sta $02
  lda #$04
  at $D096
  jsl B04_ANIM_START
  at $D09A
  bra Follow

  at $D09C
HoldWait:
  lda $0F
  bpl @follow
  at $D0A0
  lda #$04
  sta $02
  lda #$1E
  sta f:WINDOW_TIMER
  lda #$00
  sta f:WINDOW_COUNT
  stz $1C
  stz $1D
@follow:
  at $D0B4
  bra Follow

  at $D0B6
HoldOn:
  lda $09DA
  cmp #$1E
  bne HoldRelease
  at $D0BD
  jsr HoldWindow
  at $D0C0
  lda f:HOLD_FLAG
  beq HoldRelease
Follow:
  at $D0C6
  rep #$20
  .a16
  lda $09DD
  sta $05
  lda $09E0
  sta $08
  sep #$20
  .a8
  at $D0D4
  jsl B02_ON_SCREEN
  at $D0D8
  jml B04_ANIM_STEP
HoldRelease:
  at $D0DC
  lda #$00
  sta f:HOLD_FLAG
  lda #$02
  sta a:$0000
  lda #$2B
  sta a:$0001
  lda #$0F
  at $D0EE
  jsl B02_CREATE
  lda #$10
  at $D0F4
  jsl B02_CREATE
  lda #$11
  at $D0FA
  jsl B02_CREATE
  lda #$12
  at $D100
  jsl B02_CREATE
  lda #$0E
  at $D106
  jsl B02_CREATE
  lda #$2C
  at $D10C
  jsl B01_SOUND
  at $D110
  jml B02_DELETE

  at $D114
HoldWindow:
  lda $09FF
  bmi @ended
  at $D119
  bne @alive
@ended:
  at $D11B
  lda #$00
  sta f:HOLD_FLAG
  at $D121
  rts
@alive:
  at $D122
  lda a:$00AC
  ora a:$00AD
  beq @count_down
  at $D12A
  lda f:WINDOW_COUNT
  inc a
  sta f:WINDOW_COUNT
@count_down:
  at $D133
  lda f:WINDOW_TIMER
  dec a
  sta f:WINDOW_TIMER
  bne @done
  at $D13E
  lda f:WINDOW_COUNT
  cmp #$08
  bmi @restart
  at $D146
  lda #$00
  sta f:HOLD_FLAG
  at $D14C
  jsl B04_FREE_PLAYER
@restart:
  at $D150
  lda #$1E
  sta f:WINDOW_TIMER
  lda #$00
  sta f:WINDOW_COUNT
@done:
  at $D15C
  rts

; ---- Small-object type $23 ----
  at $D15D
Type23:
  ldx $0B
  at $D15F
  jmp (Type23Subtypes,x)
Type23Subtypes:
  .word WindowSubs, Flyer, Particle

  at $D168
WindowSubs:
  ldx $02
  at $D16A
  jmp (WindowTable,x)
WindowTable:
  .word WindowSetUp, WindowOpen, WindowWait, WindowClose

  at $D175
WindowSetUp:
  rep #$20
  .a16
  ldx #$72
@clear:
  at $D179
  lda #$FFFF
  sta f:LEFT_EDGES,x
  inc a
  sta f:RIGHT_EDGES,x
  dex
  dex
  bpl @clear
  at $D189
  stz $0300
  sep #$20
  .a8
  lda #$01
  sta a:$00A1
  ldx $08
  ldy #$1B
@left_up:
  at $D197
  clc
  lda $05
  adc $DA00,y
  sta f:LEFT_EDGES,x
  dex
  dey
  bne @left_up
  at $D1A5
  ldx $08
  ldy #$1B
@left_down:
  at $D1A9
  clc
  lda $05
  adc $DA00,y
  sta f:LEFT_EDGES,x
  inx
  dey
  bne @left_down
  at $D1B7
  ldx $08
  ldy #$1B
@right_up:
  at $D1BB
  sec
  lda $05
  sbc $DA00,y
  sta f:RIGHT_EDGES,x
  dex
  dey
  bne @right_up
  at $D1C9
  ldx $08
  ldy #$1B
@right_down:
  at $D1CD
  sec
  lda $05
  sbc $DA00,y
  sta f:RIGHT_EDGES,x
  inx
  dey
  bne @right_down
  at $D1DB
  lda #$01
  sta $08ED
  sta $08F4
  lda #$50
  sta $1E
  lda #$71
  at $D1E9
  jsl B01_SOUND
  at $D1ED
  lda #$02
  sta $02
  at $D1F1
  rtl

  at $D1F2
WindowOpen:
  dec $1E
  bne @lines
  at $D1F6
  lda #$04
  sta $02
@lines:
  at $D1FA
  ldx #$00
  ldy #$58
@line:
  at $D1FE
  lda f:LEFT_EDGES,x
  beq @right
  at $D204
  dec a
  sta f:LEFT_EDGES,x
@right:
  at $D209
  lda f:RIGHT_EDGES,x
  cmp #$FF
  beq @next
  at $D211
  inc a
  sta f:RIGHT_EDGES,x
@next:
  at $D216
  inx
  dey
  bpl @line
  at $D21A
  rtl

  at $D21B
WindowWait:
  lda $1F54
  cmp #$04
  bne @particle
  at $D222
  lda #$06
  sta $02
@particle:
  at $D226
  lda $09CC
  and #$03
  bne @done
  at $D22D
  jsr NewParticle
@done:
  at $D230
  rtl

  at $D231
WindowClose:
  ldx #$00
  ldy #$58
@line:
  at $D235
  lda f:LEFT_EDGES,x
  cmp #$FF
  beq @right
  at $D23D
  inc a
  sta f:LEFT_EDGES,x
@right:
  at $D242
  lda f:RIGHT_EDGES,x
  beq @next
  at $D248
  dec a
  sta f:RIGHT_EDGES,x
@next:
  at $D24D
  inx
  dey
  bpl @line
  at $D251
  ldx $08
  lda f:LEFT_EDGES,x
  cmp $05
  bcc @done
  at $D25B
  stz $08ED
  stz $08F4
  at $D261
  jml B02_DELETE
@done:
  at $D265
  rtl

; ---- Type $23 sub-type 2: the flyer ----
  at $D266
Flyer:
  ldx $01
  at $D268
  jmp (FlyerTable,x)
FlyerTable:
  .word FlyerSetUp, FlyerFlight, FlyerEnd

  at $D271
FlyerSetUp:
  rep #$20
  .a16
  lda f:POINT_X
  sta a:$0004
  lda f:POINT_Y
  sta a:$0006
  lda $05
  sta a:$0000
  lda $08
  sta a:$0002
  sep #$20
  .a8
  at $D28D
  jsl B04_DIRECTION
  at $D291
  asl a
  asl a
  rep #$20
  .a16
  tax
  lda $E10E,x
  sta $1A
  lda $E110,x
  sta $1C
  sep #$20
  .a8
  lda #$02
  sta $01
  at $D2A6
  jsl B04_RANDOM
  at $D2AA
  and #$03
  tay
  lda $DA1C,y
  at $D2B0
  jsl B04_ANIM_START
  at $D2B4
  jsl B02_ON_SCREEN
  at $D2B8
  jml B04_ANIM_STEP

  at $D2BC
FlyerFlight:
  jsl B02_MOVE
  at $D2C0
  lda $09CC
  and #$0F
  rep #$20
  .a16
  bne @compare
  at $D2C9
  lda $1A
  bpl @x_positive
  at $D2CD
  lsr a
  lsr a
  ora #$C000
  bra @x_add
@x_positive:
  at $D2D4
  lsr a
  lsr a
@x_add:
  at $D2D6
  clc
  adc $1A
  sta $1A
  lda $1C
  bpl @y_positive
  at $D2DF
  lsr a
  lsr a
  ora #$C000
  bra @y_add
@y_positive:
  at $D2E6
  lsr a
  lsr a
@y_add:
  at $D2E8
  clc
  adc $1C
  sta $1C
@compare:
  at $D2ED
  lda f:POINT_Y
  cmp $08
  bcc @flying
  at $D2F5
  sep #$20
  .a8
  lda #$04
  sta $01
  at $D2FB
  rtl
@flying:
  .a16
  at $D2FC
  sep #$20
  .a8
  lda $09CB
  lsr a
  bcc @done
  at $D304
  jml B02_ON_SCREEN
@done:
  at $D308
  rtl

  at $D309
FlyerEnd:
  jml B02_DELETE

; ---- Type $23 sub-type 4: the particle ----
  at $D30D
Particle:
  ldx $01
  at $D30F
  jmp (ParticleTable,x)
ParticleTable:
  .word ParticleSetUp, ParticleMove

  at $D316
ParticleSetUp:
  lda #$0C
  sta $1E
  at $D31A
  jsl B04_RANDOM
  at $D31E
  and #$0F
  asl a
  asl a
  tax
  rep #$20
  .a16
  clc
  lda $DA20,x
  adc f:POINT_X
  sta $05
  clc
  lda $DA22,x
  adc f:POINT_Y
  sta $08
  lda $DA60,x
  sta $1A
  lda $DA62,x
  sta $1C
  sep #$20
  .a8
  lda #$02
  sta $01
  lda #$5B
  sta $16
  lda #$0E
  at $D34F
  jml B04_ANIM_START

  at $D353
ParticleMove:
  dec $1E
  beq @gone
  at $D357
  jsl B02_MOVE
  at $D35B
  jsl B02_ON_SCREEN
  at $D35F
  jml B04_ANIM_STEP
@gone:
  at $D363
  jml B02_DELETE

  at $D367
NewParticle:
  rep #$10
  .i16
  at $D369
  jsl B02_FREE_SMALL
  at $D36D
  bne @full
  at $D36F
  inc a:$0000,x
  lda #$23
  sta a:$000A,x
  lda #$04
  sta a:$000B,x
  lda #$29
  sta a:$0011,x
  stz a:$0018,x
@full:
  at $D384
  sep #$10
  .i8
  at $D386
  rts

; ---- Small-object types $28/$29: the follower ----
  at $D387
Follower:
  ldx $01
  at $D389
  jmp (FollowerTable,x)
FollowerTable:
  .word FollowerSetUp, FollowerOn

  at $D390
FollowerSetUp:
  lda #$86
  sta $16
  stz $18
  lda #$02
  sta $01
  lda #$05
  at $D39C
  jml B04_ANIM_START

  at $D3A0
FollowerOn:
  lda $1F54
  cmp #$04
  beq @end
  at $D3A7
  lda $1F58
  cmp #$03
  beq @end
  at $D3AE
  rep #$10
  .i16
  ldx $1E
  lda a:$0011,x
  sta $11
  lda $1F54
  cmp #$04
  bpl @palette_kept
  at $D3BE
  inc $11
  inc $11
@palette_kept:
  at $D3C2
  rep #$20
  .a16
  lda a:$000F,x
  and #$0003
  asl a
  tay
  clc
  lda a:$0008,x
  adc $DAD0,y
  sta $08
  lda a:$0005,x
  sta $05
  sep #$21
  .a8
  at $D3DC
  jsl B02_ON_SCREEN
  at $D3E0
  jml B04_ANIM_STEP
@end:
  .i8
  at $D3E4
  jsl B04_EFFECT
  at $D3E8
  jml B02_DELETE

; ---- T6 slot 0: the gauge pickup ----
  at $D3EC
Slot0:
  ldx $01
  at $D3EE
  jsr (Slot0States,x)
  at $D3F1
  jsr SelectSet
  at $D3F4
  rtl
Slot0States:
  .word Slot0Init, Slot0Active, Slot0Delete

  at $D3FB
Slot0Init:
  lda #$02
  sta $01
  stz $12
  stz $18
  stz $28
  lda #$FF
  sta $26
  lda $09E9
  and #$30
  ora #$04
  sta $11
  sta $2F
  at $D414
  jsl B02_ON_SCREEN
  at $D418
  lda #$07
  sta $16
  lda $0B
  and #$7F
  inc a
  at $D421
  jsl B04_ANIM_START
  at $D425
  rts

  at $D426
Slot0Active:
  jsl B02_WIDE_WINDOW
  at $D42A
  bcc @inside
  at $D42C
  lda $0B
  bpl @expire
  at $D430
  jsl B02_DELETE_LINK
  at $D434
  rts
@expire:
  at $D435
  lda #$04
  sta $01
  at $D439
  rts
@inside:
  at $D43A
  ldx $02
  at $D43C
  jmp (Slot0Subs,x)
Slot0Subs:
  .word Slot0Rise, Slot0Fall, Slot0Rest, Slot0Collected

  at $D447
Slot0Rise:
  lda $03
  bne @rising
  at $D44B
  inc $03
  rep #$20
  .a16
  stz $1A
  lda #$02F5
  sta $1C
  ldy $0B
  bpl @hop
  at $D45A
  stz $1C
@hop:
  at $D45C
  sep #$20
  .a8
  lda #$37
  sta $1E
  stz $1F
  at $D464
  rts
@rising:
  at $D465
  lda $2B
  bit #$08
  bne @top
  at $D46B
  jsl B02_MOVE_ACCEL
  at $D46F
  jsl B02_ON_SCREEN
  at $D473
  lda $1D
  bpl @contact
@top:
  at $D477
  lda #$02
  sta $02
  stz $1C
  stz $1D
  at $D47F
  rts
@contact:
  at $D480
  jsl $010000 | SlotTerrain
  at $D484
  jsl $010000 | ContactTest
  at $D488
  beq @animate
  at $D48A
  lda #$06
  sta $02
  stz $03
  at $D490
  jmp Slot0Collected
@animate:
  at $D493
  jsl B04_ANIM_STEP
  at $D497
  rts

  at $D498
Slot0Fall:
  lda $2B
  and #$04
  beq @move
  at $D49E
  stz $2F
  lda #$04
  sta $02
  lda $26
  bpl @life_kept
  at $D4A8
  lda #$F0
  sta $26
@life_kept:
  at $D4AC
  stz $27
@move:
  at $D4AE
  jsl B02_MOVE_ACCEL
  at $D4B2
  rep #$20
  .a16
  lda $1C
  cmp #$FB00
  bpl @speed_ok
  at $D4BB
  lda #$FB00
  sta $1C
@speed_ok:
  at $D4C0
  sep #$20
  .a8
  lda $26
  cmp #$3C
  bcs @shown
  at $D4C8
  lda $09CC
  lsr a
  bcc @terrain
@shown:
  at $D4CE
  jsl B02_ON_SCREEN
@terrain:
  at $D4D2
  jsl $010000 | SlotTerrain
  at $D4D6
  jsl $010000 | ContactTest
  at $D4DA
  beq @animate
  at $D4DC
  lda #$06
  sta $02
  stz $03
  at $D4E2
  jmp Slot0Collected
@animate:
  at $D4E5
  jsl B04_ANIM_STEP
  at $D4E9
  rts

  at $D4EA
Slot0Rest:
  jsl $010000 | SlotTerrain
  at $D4EE
  lda $2B
  and #$04
  bne @floor
  at $D4F4
  lda #$02
  sta $02
  stz $1C
  stz $1D
  at $D4FC
  rts
@floor:
  at $D4FD
  lda $28
  bne @shown
  at $D501
  lda $0B
  bmi @shown
  at $D505
  lda $26
  cmp #$3C
  bcs @life
  at $D50B
  dec $27
@life:
  at $D50D
  dec $26
  bne @blink
  at $D511
  lda #$04
  sta $01
  at $D515
  rts
@blink:
  at $D516
  lda $27
  bit #$01
  bne @contact
@shown:
  at $D51C
  jsl B02_ON_SCREEN
@contact:
  at $D520
  jsl $010000 | ContactTest
  at $D524
  beq @animate
  at $D526
  lda #$06
  sta $02
  stz $03
  at $D52C
  bra Slot0Collected
@animate:
  at $D52E
  jsl B04_ANIM_STEP
  at $D532
  rts

  at $D533
Slot0Collected:
  ldx $03
  at $D535
  jmp (Slot0Steps,x)
Slot0Steps:
  .word Slot0Start, Slot0Transfer, Slot0End

  at $D53E
Slot0Start:
  lda $09FF
  and #$7F
  beq @gone
  at $D545
  ldx #$08
  lda $0B
  and #$7F
  beq @amount
  at $D54D
  ldx #$02
@amount:
  at $D54F
  stx $27
  ldy $0A0B
  beq @spread
  at $D556
  cpy #$12
  bcs @spread
  at $D55A
  bra @selected
@spread:
  at $D55C
  jsr GaugeFill
@gone:
  at $D55F
  lda #$04
  sta $01
  at $D563
  rts
@selected:
  at $D564
  lda $1FBA,y
  and #$3F
  cmp #$1C
  beq @spread
  at $D56D
  lda #$02
  sta $03
  lda #$01
  sta $1F25
  sta $1F26
  sta $1F27
  sta $1F28
  sta $1F29
  sta $1F2A
  sta $1F2B
  sta $09E6
  lda #$7F
  sta $1F4F
  lda #$80
  tsb $00
  lda #$04
  sta $26
  at $D598
  jsl B04_PLAYER_HOLD
  at $D59C
  rts

  at $D59D
Slot0Transfer:
  lda $09FF
  and #$7F
  beq @over
  at $D5A4
  dec $26
  bne @done
  at $D5A8
  lda #$04
  sta $26
  rep #$21
  .a16
  ldy $0A0B
  lda $1FB9,y
  and #$3FFF
  adc #$0100
  cmp #$1C00
  bcc @store
  at $D5BF
  lda $27
  and #$00FF
  dec a
  beq @full
  at $D5C7
  sta $27
  at $D5C9
  jsr GaugeFill
@full:
  at $D5CC
  ldx #$04
  stx $03
  lda #$1C00
@store:
  at $D5D3
  ora #$C000
  sta $1FB9,y
  sep #$20
  .a8
  lda #$15
  at $D5DD
  jsl B01_SOUND
  at $D5E1
  dec $27
  bne @done
@over:
  at $D5E5
  lda #$04
  sta $03
@done:
  at $D5E9
  rts

  at $D5EA
Slot0End:
  stz $1F25
  stz $1F26
  stz $1F27
  stz $1F28
  stz $1F29
  stz $1F2A
  stz $1F2B
  stz $1F4F
  lda #$04
  sta $01
  lda #$80
  trb $00
  at $D60A
  jsl B04_PLAYER_BACK
  at $D60E
  rts

  at $D60F
Slot0Delete:
  jsl B02_DELETE
  at $D613
  rts

; ---- Shared routines of the pickup family ----
  at $D614
SlotTerrain:
  lda $28
  bne @done
  at $D618
  lda $30
  pha
  stz $30
  at $D61D
  jsl B04_COLLIDE
  at $D621
  pla
  sta $30
@done:
  at $D624
  rtl

  at $D625
GaugeFill:
  php
  rep #$20
  .a16
  stz a:$0002
  lda $27
  and #$00FF
  xba
  sta a:$0000
  ldx #$02
@gauge:
  at $D636
  lda $1FB9,x
  bit #$4000
  beq @next
  at $D63E
  and #$3FFF
  cmp #$1C00
  bcs @next
  at $D646
  adc a:$0000
  cmp #$1C00
  bcc @fits
  at $D64E
  sbc #$1C00
  sta a:$0000
  beq @filled
  at $D656
  inc a:$0002
@filled:
  at $D659
  lda #$1C00
@write:
  at $D65C
  ora #$C000
  sta $1FB9,x
  lda #$0016
  at $D665
  jsl B01_SOUND
  at $D669
  lda a:$0002
  beq @done
@next:
  at $D66E
  inx
  inx
  cpx #$12
  bne @gauge
@done:
  at $D674
  plp
  at $D675
  rts
@fits:
  at $D676
  stz a:$0002
  bra @write

  at $D67B
SelectSet:
  .a8
  rep #$10
  .i16
  lda $28
  beq @variant
  at $D681
  ldx #$D4DF
  stx $20
  bra @done
@variant:
  at $D688
  ldx #$D4D5
  lda $0B
  and #$7F
  beq @store
  at $D691
  ldx #$D4CB
@store:
  at $D694
  stx $20
@done:
  at $D696
  sep #$10
  .i8
  at $D698
  rts

  at $D699
ContactTest:
  lda $0A8E
  bne NoContact
ContactTestAnyLook:
  at $D69E
  lda $09FF
  and #$7F
  beq NoContact
  at $D6A5
  lda $1F1D
  bne NoContact
  at $D6AA
  rep #$10
  .i16
  ldx #$09D8
  at $D6AF
  jsl B04_OVERLAP
  at $D6B3
  sep #$10
  .i8
  bcc NoContact
  at $D6B7
  lda #$01
  at $D6B9
  rtl
NoContact:
  at $D6BA
  lda #$00
  at $D6BC
  rtl

; ---- T6 slot 1: the hit-point pickup ----
  at $D6BD
Slot1:
  ldx $01
  at $D6BF
  jsr (Slot1States,x)
  at $D6C2
  jsr SelectSet
  at $D6C5
  rtl
Slot1States:
  .word Slot1Init, Slot1Active, SLOT1_DELETE

  at $D6CC
Slot1Init:
  lda #$02
  sta $01
  stz $12
  stz $18
  stz $28
  lda #$FF
  sta $26
  lda $09E9
  and #$30
  ora #$04
  sta $11
  sta $2F
  rep #$10
  .i16
  ldx #$D4D5
  lda $0B
  and #$7F
  beq @store
  at $D6F0
  ldx #$D4CB
@store:
  at $D6F3
  stx $20
  sep #$10
  .i8
  at $D6F7
  jsl B02_ON_SCREEN
  at $D6FB
  lda #$12
  sta $16
  lda $0B
  and #$7F
  inc a
  at $D704
  jsl B04_ANIM_START
  at $D708
  rts

  at $D709
Slot1Active:
  jsl B02_WIDE_WINDOW
  at $D70D
  bcc @inside
  at $D70F
  lda $0B
  bpl @expire
  at $D713
  jsl B02_DELETE_LINK
  at $D717
  rts
@expire:
  at $D718
  lda #$04
  sta $01
  at $D71C
  rts
@inside:
  at $D71D
  ldx $02
  at $D71F
  jmp (Slot1Subs,x)
Slot1Subs:
  .word Slot1Rise, Slot1Fall, Slot1Rest, SLOT1_COLLECTED

  at $D72A
Slot1Rise:
  lda $03
  bne @rising
  at $D72E
  inc $03
  rep #$20
  .a16
  stz $1A
  lda #$02F5
  sta $1C
  ldy $0B
  bpl @hop
  at $D73D
  stz $1C
@hop:
  at $D73F
  sep #$20
  .a8
  lda #$37
  sta $1E
  stz $1F
  at $D747
  rts
@rising:
  at $D748
  lda $2B
  bit #$08
  bne @top
  at $D74E
  jsl B02_MOVE_ACCEL
  at $D752
  jsl B02_ON_SCREEN
  at $D756
  lda $1D
  bpl @contact
@top:
  at $D75A
  lda #$02
  sta $02
  stz $1C
  stz $1D
  at $D762
  rts
@contact:
  at $D763
  jsl $010000 | SlotTerrain
  at $D767
  jsl $010000 | ContactTestAnyLook
  at $D76B
  beq @done
  at $D76D
  lda #$06
  sta $02
  stz $03
  at $D773
  jmp SLOT1_COLLECTED
@done:
  at $D776
  rts

  at $D777
Slot1Fall:
  lda $2B
  and #$04
  beq @move
  at $D77D
  stz $2F
  lda #$04
  sta $02
  stz $03
  lda $26
  bpl @life_kept
  at $D789
  lda #$F0
  sta $26
@life_kept:
  at $D78D
  stz $27
@move:
  at $D78F
  jsl B02_MOVE_ACCEL
  at $D793
  rep #$20
  .a16
  lda $1C
  cmp #$FB00
  bpl @speed_ok
  at $D79C
  lda #$FB00
  sta $1C
@speed_ok:
  at $D7A1
  sep #$20
  .a8
  lda $26
  cmp #$3C
  bcs @shown
  at $D7A9
  lda $09CC
  lsr a
  bcc @terrain
@shown:
  at $D7AF
  jsl B02_ON_SCREEN
@terrain:
  at $D7B3
  jsl $010000 | SlotTerrain
  at $D7B7
  jsl $010000 | ContactTestAnyLook
  at $D7BB
  beq @done
  at $D7BD
  lda #$06
  sta $02
  stz $03
  at $D7C3
  jmp SLOT1_COLLECTED
@done:
  at $D7C6
  rts

  at $D7C7
Slot1Rest:
  lda $03
  bne @terrain
  at $D7CB
  inc $03
  lda $0B
  and #$7F
  inc a
  inc a
  at $D7D3
  jsl B04_ANIM_START
@terrain:
  at $D7D7
  jsl $010000 | SlotTerrain
  at $D7DB
  lda $2B
  and #$04
  bne @floor
  at $D7E1
  lda #$02
  sta $02
  stz $1C
  stz $1D
  at $D7E9
  rts
@floor:
  at $D7EA
  lda $28
  bne @shown
  at $D7EE
  lda $0B
  bmi @shown
  at $D7F2
  lda $26
  cmp #$3C
  bcs @life
  at $D7F8
  dec $27
@life:
  at $D7FA
  dec $26
  bne @blink
  at $D7FE
  lda #$04
  sta $01
  at $D802
  rts
@blink:
  at $D803
  lda $27
  bit #$01
  bne @contact
@shown:
  at $D809
  jsl B02_ON_SCREEN
@contact:
  at $D80D
  jsl $010000 | ContactTestAnyLook
  at $D811
  beq @animate
  at $D813
  lda #$06
  sta $02
  stz $03
  at $D819
  bra @collected
@animate:
  at $D81B
  jsl B04_ANIM_STEP
  at $D81F
  rts
@collected:
  at $D820
