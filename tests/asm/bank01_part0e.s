; Bank $01 $F000-$F7FF as the game's handlers run it: the companion spawn and entry
; count of the slot-10/16 objects, the tree of T6 slot 15 and the handlers of the
; small-object types $01, $02, $03, $04, $1A, $09, $0A, $0B, $0C, $0E and $14. Every
; routine is entered with D = its object record. Code that is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B01_SOUND       = $01802B       ; sound request A
B01_TERRAIN     = $01D614       ; terrain collision unless +$28
B01_PICK_UP2    = $01D69E       ; pick-up test without the appearance test
B01_DELETE_RTS  = $F805         ; state 4 of small-object type $14 (next window)
B02_WIDE_WINDOW = $02D58A       ; wide on-screen test: carry set outside
B02_ON_SCREEN   = $02D636       ; on-screen test, writes +$0E
B02_MOVE_ACCEL  = $02D6F8       ; motion step with acceleration
B02_MOVE        = $02D78E       ; motion step without acceleration
B02_MOVE_SIGNED = $02D7C2       ; motion step with signed acceleration
B02_FREE_MAIN3  = $02D8DE       ; free record of the third part of the main list
B02_DELETE_LINK = $02D917       ; delete with link
B02_DELETE      = $02D928       ; delete the current record
B04_ANIM_STEP   = $04B94A       ; advance the animation stream
B04_ANIM_START  = $04B967       ; start the animation +$16 at sub-stream A
B04_RANDOM      = $04BE35       ; pseudo-random byte in A
B04_CELL_OFFSET = $04BF1B       ; terrain-map offset of ($0000,$0002) in X
B04_SAME_TYPE   = $04D452       ; same-type scan of the small object list
B04_PLAYER_HOLD = $04D0E8       ; player request: action $98
B04_PLAYER_BACK = $04D130       ; player request: the saved action again

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $F0C5

; ---- companion spawn and entry count of the slot-10/16 objects ----
  at $F0C5
Companion:
  .a8
  .i8
  php
  jsl B02_FREE_MAIN3
  at $F0CA
  bne @none
  at $F0CC
  rep #$10
  .i16
  inc a:$0000,x
  lda #$19
  sta a:$000A,x
  rep #$20
  .a16
  lda $05
  sta a:$0005,x
  lda $08
  sta a:$0008,x
  sep #$30
  .a8
  .i8
@none:
  at $F0E4
  plp
  at $F0E5
  rts

  at $F0E6
CountEntries:
  lda #$00
  ldx #$0E
@entry:
  at $F0EA
  bit $1FBC,x
  bvc @next
  at $F0EF
  inc a
@next:
  at $F0F0
  dex
  dex
  bpl @entry
  at $F0F4
  rts

; ---- T6 slot 15: an item that can be taken once ----
  at $F0F5
Item15:
  ldx $01
  jsr (Item15States,x)
  at $F0FA
  rtl
Item15States:
  .word Item15First, Item15Active, Item15End

  at $F101
Item15First:
  lda $0B
  bit $1FD7
  beq @new
  at $F108
  jsl B02_DELETE
  at $F10C
  rts
@new:
  at $F10D
  lda #$02
  sta $01
  stz $12
  stz $28
  lda f:$7F823B
  sta $18
  ldx $1FAE
  lda $B3A2,x
  sta a:$0000
  lda f:$7F833B
  ora a:$0000
  sta $11
  sta $2F
  rep #$20
  .a16
  lda #$D8A2
  sta $20
  sep #$20
  .a8
  jsl B02_ON_SCREEN
  at $F13C
  lda #$3E
  sta $16
  lda $0B
  cmp #$01
  beq @stream0
  at $F146
  cmp #$02
  beq @stream5
  at $F14A
  cmp #$04
  beq @stream6
  at $F14E
  lda #$07
  bra @start
@stream0:
  at $F152
  lda #$00
  bra @start
@stream5:
  at $F156
  lda #$05
  bra @start
@stream6:
  at $F15A
  lda #$06
@start:
  at $F15C
  jsl B04_ANIM_START
  at $F160
  rts

  at $F161
Item15Active:
  jsl B02_WIDE_WINDOW
  at $F165
  bcc @inside
  at $F167
  jsl B02_DELETE_LINK
  at $F16B
  rts
@inside:
  at $F16C
  jsr Item15CollisionSet
  at $F16F
  ldx $02
  jsr (Item15SubStates,x)
  at $F174
  rts
Item15SubStates:
  .word Item15Rising, Item15Falling, Item15Resting, Item15Collected

  at $F17D
Item15Rising:
  lda $03
  bne @moving
  at $F181
  inc $03
  rep #$20
  .a16
  stz $1A
  stz $1C
  sep #$20
  .a8
  lda #$37
  sta $1E
  stz $1F
  at $F191
  rts
@moving:
  at $F192
  lda $2B
  bit #$08
  bne @fall
  at $F198
  jsl B02_MOVE_ACCEL
  at $F19C
  jsl B02_ON_SCREEN
  at $F1A0
  lda $1D
  bpl @test
@fall:
  at $F1A4
  lda #$02
  sta $02
  stz $1C
  stz $1D
  rts
@test:
  at $F1AD
  jsl B01_TERRAIN
  at $F1B1
  jsl B01_PICK_UP2
  at $F1B5
  beq @done
  at $F1B7
  lda #$06
  sta $02
  stz $03
  sta $1F4F
  jsr Item15Collected
@done:
  at $F1C3
  rts

  at $F1C4
Item15Falling:
  lda $2B
  bit #$04
  beq @move
  at $F1CA
  stz $2F
  lda #$04
  sta $02
@move:
  at $F1D0
  jsl B02_MOVE_ACCEL
  at $F1D4
  rep #$20
  .a16
  lda $1C
  cmp #$FB00
  bpl @limited
  at $F1DD
  lda #$FB00
  sta $1C
@limited:
  at $F1E2
  sep #$20
  .a8
  jsl B02_ON_SCREEN
  at $F1E8
  jsl B01_TERRAIN
  at $F1EC
  jsl B01_PICK_UP2
  at $F1F0
  beq @animate
  at $F1F2
  lda #$06
  sta $02
  stz $03
  sta $1F4F
  jsr Item15Collected
@animate:
  at $F1FE
  jsl B04_ANIM_STEP
  at $F202
  rts

  at $F203
Item15Resting:
  jsl B01_TERRAIN
  at $F207
  lda $2B
  bit #$04
  bne @ground
  at $F20D
  lda #$02
  sta $02
  stz $1C
  stz $1D
  rts
@ground:
  at $F216
  jsl B02_ON_SCREEN
  at $F21A
  jsl B01_PICK_UP2
  at $F21E
  beq @animate
  at $F220
  lda #$06
  sta $02
  stz $03
  sta $1F4F
  jsr Item15Collected
@animate:
  at $F22C
  jsl B04_ANIM_STEP
  at $F230
  rts

  at $F231
Item15Collected:
  ldx $03
  jsr (Item15Steps,x)
  at $F236
  rts
Item15Steps:
  .word Item15Step0, Item15Step2, Item15Step4

  at $F23D
Item15Step0:
  lda $0B
  tsb $1FD7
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
  lda #$80
  tsb $00
  at $F264
  jsl B04_PLAYER_HOLD
  at $F268
  lda #$19
  jsl B01_SOUND
  at $F26E
  lda #$10
  sta $26
  at $F272
  rts

  at $F273
Item15Step2:
  dec $26
  bne @wait
  at $F277
  lda #$04
  sta $03
@wait:
  at $F27B
  rts

  at $F27C
Item15Step4:
  stz $1F25
  stz $1F26
  stz $1F27
  stz $1F28
  stz $1F29
  stz $1F2A
  stz $1F2B
  lda #$04
  sta $01
  lda #$80
  trb $00
  at $F299
  jsl B04_PLAYER_BACK
  at $F29D
  rts

  at $F29E
Item15End:
  stz $1F4F
  jsl B02_DELETE
  at $F2A5
  rts

  at $F2A6
Item15CollisionSet:
  rep #$10
  .i16
  lda $28
  beq @plain
  at $F2AC
  ldx #$D4DF
  bra @store
  ; Two bytes that no path runs.
  pad_to $F2B3
@plain:
  at $F2B3
  ldx #$D8A2
@store:
  at $F2B6
  stx $20
  at $F2B8
  sep #$10
  .i8
  rts

; ---- small-object type $01: an animation hanging below a parent ----
  at $F2BB
Hanging:
  ldx $01
  jmp (HangingStates,x)
HangingStates:
  .word HangingPlace, HangingPlay, HangingDelete

  at $F2C6
HangingPlace:
  rep #$10
  .i16
  ldx $1A
  lda a:$0001,x
  bit #$02
  beq HangingDelete
  at $F2D1
  lda a:$002F,x
  bne @wait
  at $F2D6
  rep #$21
  .a16
  lda a:$0008,x
  adc #$0012
  sta $08
  lda a:$0005,x
  sta $05
  sep #$30
  .a8
  .i8
  lda #$02
  sta $01
  lda #$05
  jml B04_ANIM_START
@wait:
  .i16
  at $F2F1
  sep #$10
  .i8
  rtl

  at $F2F4
HangingPlay:
  jsl B02_WIDE_WINDOW
  at $F2F8
  bcs HangingDelete
  at $F2FA
  rep #$10
  .i16
  ldx $1A
  lda a:$0001,x
  bit #$02
  beq HangingDelete
  at $F305
  sep #$10
  .i8
  lda $0F
  bmi @ended
  at $F30B
  jsl B02_ON_SCREEN
  at $F30F
  jml B04_ANIM_STEP
@ended:
  at $F313
  stz $01
  rtl

  at $F316
HangingDelete:
  sep #$30
  jml B02_DELETE

; ---- small-object type $02: a one-shot effect ----
  at $F31C
Effect:
  lda $01
  bne @running
  at $F320
  inc $01
  lda $1F5D
  bit #$01
  beq @player
  at $F329
  lda #$34
  bra @attributes
@player:
  at $F32D
  lda $09E9
  and #$30
  ora #$04
@attributes:
  at $F334
  sta $11
  stz $12
  lda $0B
  jsl B04_ANIM_START
  at $F33E
  jml B02_ON_SCREEN
@running:
  at $F342
  lda $0E
  beq @delete
  at $F346
  jsl B04_ANIM_STEP
  at $F34A
  lda $0F
  bmi @delete
  at $F34E
  jml B02_ON_SCREEN
@delete:
  at $F352
  jml B02_DELETE

; ---- small-object type $03: band tables from the camera X ----
  at $F356
Bands:
  ldx $01
  jmp (BandsStates,x)
BandsStates:
  .word BandsFirst, BandsRunning, BandsDelete

  at $F361
BandsFirst:
  jsl B04_SAME_TYPE
  at $F365
  tya
  beq @alone
  at $F368
  jml B02_DELETE
@alone:
  at $F36C
  lda #$02
  sta $01
  stz $10
  phb
  rep #$30
  .a16
  .i16
  ldx #$D8AC
  ldy #$08DF
  lda #$0006
  at $F37E
  mvn #$06, #$00
  at $F381
  plb
  lda #$0000
  sta f:$7FD001
  sta f:$7FD201
  sta f:$7FD003
  sta f:$7FD203
  sep #$30
  .a8
  .i8
  lda #$01
  sta f:$7FD000
  sta f:$7FD200
  rtl

  at $F3A2
BandsRunning:
  stz $08DF
  rep #$30
  .a16
  .i16
  lda $1FB3
  and #$00FF
  bne @enable
  at $F3AF
  lda $09E0
  cmp #$0480
  bcs @deep
  at $F3B7
  jml B02_DELETE
@deep:
  at $F3BB
  lda $09DD
  cmp #$0B80
  bcc @build
  at $F3C3
  cmp #$1600
  bcs @build
@enable:
  at $F3C8
  inc $08DF
@build:
  at $F3CB
  jsr BandsBuffer
  at $F3CE
  jsr BandsTable
  at $F3D1
  sep #$30
  .a8
  .i8
  inc $10
  at $F3D5
  rtl

  at $F3D6
BandsDelete:
  jml B02_DELETE

  at $F3DA
BandsBuffer:
  .a16
  .i16
  ldx #$D000
  lda $10
  lsr a
  bcs @odd
  at $F3E2
  ldx #$D200
@odd:
  at $F3E5
  stx $14
  stx $08E2
  rts

  at $F3EB
BandsTable:
  pea $067F
  plb
  sep #$10
  .i8
  lda f:$001E5D
  lsr a
  sta $1C
  ldx #$00
  txy
@near:
  at $F3FB
  lda f:$06D8B3,x
  and #$00FF
  sta ($14),y
  iny
  lda $1C
  lsr a
  sta $1C
  sta ($14),y
  inx
  iny
  iny
  cpx #$07
  bne @near
  at $F413
  lda f:$001E5D
  sta $1C
  ldx #$04
  ldy #$21
@far:
  at $F41D
  lda f:$06D8BA,x
  and #$00FF
  sta ($14),y
  iny
  lda $1C
  lsr a
  sta $1C
  sta ($14),y
  tya
  sec
  sbc #$0004
  tay
  dex
  bpl @far
  at $F437
  lda #$0000
  ldy #$24
  sta ($14),y
  rep #$10
  .i16
  plb
  rts

; ---- small-object type $04: follows another record ----
  at $F442
Follower:
  .a8
  .i8
  ldx $01
  jmp (FollowerStates,x)
FollowerStates:
  .word FollowerFirst, FollowerActive, FollowerLeaving, FollowerDelete

  at $F44F
FollowerFirst:
  lda #$04
  sta $12
  lda #$00
  jsl B04_ANIM_START
  at $F459
  lda #$02
  sta $01
  rtl

  at $F45E
FollowerActive:
  rep #$30
  .a16
  .i16
  ldx $1A
  lda a:$0005,x
  sta $05
  lda a:$0008,x
  clc
  adc #$0000
  sta $08
  sep #$20
  .a8
  lda a:$0001,x
  cmp #$04
  bne @follow
  at $F479
  lda #$04
  sta $01
@follow:
  at $F47D
  lda a:$0011,x
  sta $11
  jsl B04_ANIM_STEP
  at $F486
  jml B02_ON_SCREEN

  at $F48A
FollowerLeaving:
  .i8
  inc $01
  inc $01
  rtl

  at $F48F
FollowerDelete:
  jml B02_DELETE

; ---- small-object type $1A: hangs on another record ----
  at $F493
Hanger:
  ldx $01
  jmp (HangerStates,x)
HangerStates:
  .word HangerFirst, HangerActive

  at $F49C
HangerFirst:
  lda #$02
  sta $01
  lda #$0E
  jml B04_ANIM_START

  at $F4A6
HangerActive:
  rep #$30
  .a16
  .i16
  lda $0B
  and #$000F
  tay
  ldx $1E
  lda a:$0005,x
  clc
  adc $D9F4,y
  sta $05
  lda a:$0008,x
  clc
  adc #$003C
  sta $08
  sep #$30
  .a8
  .i8
  lda $1F54
  cmp #$04
  beq @delete
  at $F4CB
  lda $1F56
  cmp #$0A
  bpl @delete
  at $F4D2
  jsl B02_ON_SCREEN
  at $F4D6
  jml B04_ANIM_STEP
@delete:
  at $F4DA
  jml B02_DELETE

; ---- small-object type $09: animation $17, still or drifting up ----
  at $F4DE
Drift:
  lda $01
  bne @running
  at $F4E2
  inc $01
  stz $18
  lda $09E9
  and #$30
  ora #$04
  sta $11
  lda #$17
  sta $16
  lda #$FF
  sta $12
  lda #$78
  sta $1E
  lda $0B
  and #$7F
  jsl B04_ANIM_START
  at $F503
  lda $0B
  bpl @running
  at $F507
  lda $0C
  beq @right
  at $F50B
  lda #$40
  tsb $11
  rep #$20
  .a16
  lda #$FF40
  bra @speeds
@right:
  .a8
  at $F516
  lda #$40
  trb $11
  rep #$20
  .a16
  lda #$00C0
@speeds:
  at $F51F
  sta $1A
  lda #$0200
  sta $1C
  sep #$20
  .a8
@running:
  at $F528
  jsl B04_ANIM_STEP
  at $F52C
  lda $0B
  bmi @moving
  at $F530
  lda $0F
  bpl @screen
  at $F534
  lda $13
  cmp #$01
  beq @delete
  at $F53A
  jmp @screen
  ; Bytes that no path runs.
  pad_to $F540
@delete:
  at $F540
  jml B02_DELETE
@screen:
  at $F544
  jml B02_ON_SCREEN
@moving:
  at $F548
  jsl B02_MOVE
  at $F54C
  rep #$20
  .a16
  lda $1A
  bmi @left
  at $F552
  sec
  sbc #$0006
  bmi @stop
  at $F558
  bra @slower
@left:
  at $F55A
  clc
  adc #$0006
  bpl @stop
@slower:
  at $F560
  sta $1A
  sep #$20
  .a8
  jml B02_ON_SCREEN
@stop:
  .a16
  at $F568
  sep #$20
  .a8
  jml B02_DELETE

; ---- small-object type $0A: animation $19 at the centre of the view ----
  at $F56E
Centre:
  lda $01
  bne @running
  at $F572
  inc $01
  lda #$32
  sta $11
  lda #$00
  ldx $0B
  beq @kind
  at $F57E
  lda #$60
@kind:
  at $F580
  sta $18
  rep #$21
  .a16
  lda $1E5D
  adc #$0080
  sta $05
  lda $1E60
  clc
  adc #$0070
  sta $08
  sep #$20
  .a8
  lda #$20
  sta $0C
  lda #$19
  sta $16
  lda #$00
  jml B04_ANIM_START
@running:
  at $F5A5
  lda $0C
  beq @play
  at $F5A9
  dec $0C
  rtl
@play:
  at $F5AC
  lda $0F
  bpl @step
  at $F5B0
  jml B02_DELETE
@step:
  at $F5B4
  jsl B04_ANIM_STEP
  at $F5B8
  jml B02_ON_SCREEN

; ---- small-object type $0B: belongs to the player ----
  at $F5BC
Companion0B:
  lda $01
  bne @running
  at $F5C0
  inc $01
  lda #$80
  tsb $00
  stz $18
  lda #$02
  sta $12
  lda $11
  and #$70
  ora #$02
  sta $11
  rep #$20
  .a16
  lda $09DD
  sta $05
  lda $09E0
  sta $08
  sep #$20
  .a8
  lda $0B
  cmp #$03
  bne @other
  at $F5E8
  lda #$39
  sta $16
  lda #$00
  jsl B04_ANIM_START
  at $F5F2
  bra @running
@other:
  at $F5F4
  lda #$60
  sta $16
  ldx $0B
  lda $D8C7,x
  jml B04_ANIM_START
@running:
  at $F601
  ldx $0B
  bne @check
  at $F605
  rep #$20
  .a16
  lda $09DD
  sta $05
  lda $09E0
  sta $08
  sep #$20
  .a8
@check:
  at $F613
  lda $09DA
  cmp $D8CA,x
  bne @delete
  at $F61B
  lda $0F
  bpl @play
@delete:
  at $F61F
  jml B02_DELETE
@play:
  at $F623
  jsl B02_ON_SCREEN
  at $F627
  jml B04_ANIM_STEP

; ---- small-object type $0C: on the surface line or rising to it ----
  at $F62B
Surface:
  lda $01
  bne @running
  at $F62F
  inc $01
  lda f:$7F8218
  sta $18
  lda f:$7F8318
  sta $11
  lda #$1A
  sta $16
  lda $0B
  and #$0F
  jsl B04_ANIM_START
  at $F649
  stz $12
  lda $0B
  bit #$02
  beq @running
  at $F651
  bit $0B
  bvs @rising
  at $F655
  bmi @slow
  at $F657
  lsr a
  rep #$20
  .a16
  bcc @fast
  at $F65C
  lda #$0140
  bra @speed
@fast:
  at $F661
  lda #$0200
  bra @speed
@slow:
  .a8
  at $F666
  rep #$20
  .a16
  lda #$00C0
@speed:
  at $F66B
  sta $1C
  stz $1A
  sep #$20
  .a8
  stz $1F
  stz $1E
  bra @rising
@running:
  at $F677
  jsl B04_ANIM_STEP
  at $F67B
  lda $0B
  bit #$02
  bne @rising
  at $F681
  rep #$20
  .a16
  lda $1F40
  beq @line
  at $F688
  sta $08
@line:
  at $F68A
  sep #$20
  .a8
  lda $0F
  bpl @screen
  at $F690
  stz $19
  jml B02_DELETE
@rising:
  at $F696
  jsl B02_MOVE_SIGNED
  at $F69A
  lda #$02
  cmp $1D
  beq @no_accel
  at $F6A0
  bpl @sideways
  at $F6A2
  sta $1D
  stz $1C
@no_accel:
  at $F6A6
  stz $1E
@sideways:
  at $F6A8
  lda $1A
  and #$F0
  ora $1B
  bne @probe
  at $F6B0
  stz $1A
  stz $1B
  stz $1F
@probe:
  at $F6B6
  jsr SurfaceProbe
  at $F6B9
  cmp #$0D
  beq @screen
  at $F6BD
  cmp #$0E
  beq @screen
  at $F6C1
  rep #$20
  .a16
  lda $1F40
  beq @compared
  at $F6C8
  cmp $08
@compared:
  at $F6CA
  sep #$20
  .a8
  beq @delete
  at $F6CE
  bcc @screen
@delete:
  at $F6D0
  jml B02_DELETE
@screen:
  at $F6D4
  jsl B02_ON_SCREEN
  at $F6D8
  lda $0E
  beq @delete
  at $F6DC
  rtl

  at $F6DD
SurfaceProbe:
  rep #$30
  .a16
  .i16
  lda $05
  sta a:$0000
  lda $08
  sec
  sbc #$0003
  sta a:$0002
  phd
  lda #$0000
  tcd
  jsl B04_CELL_OFFSET
  at $F6F6
  lda f:$7E2800,x
  tay
  lda $09C2
  sta $10
  lda $09C4
  lda $09C4
  sta $12
  lda [$10],y
  and #$00FF
  sep #$30
  .a8
  .i8
  pld
  rts

; ---- small-object type $0E: straight segments that turn ----
  at $F711
Spiral:
  ldx $01
  at $F713
  jsr (SpiralStates,x)
  at $F716
  jsl B02_ON_SCREEN
  at $F71A
  lda $0E
  bne @done
  at $F71E
  jml B02_DELETE
@done:
  at $F722
  rtl
SpiralStates:
  .word SpiralFirst, SpiralMoving

  at $F727
SpiralFirst:
  lda #$02
  sta $01
  stz $18
  stz $12
  stz $03
  lda #$01
  sta $0C
  lda $0B
  cmp #$08
  bra @direction
  ; Bytes that no path runs.
  pad_to $F73F
@direction:
  at $F73F
  lda #$40
  sta $0D
  ldx $0B
  lda $D8CE,x
  sta $0B
  asl a
  asl a
  tax
  rep #$20
  .a16
  lda $E18E,x
  asl a
  sta $1A
  asl a
  lda $E190,x
  sta $1C
  stz $1E
  sep #$20
  .a8
  lda #$32
  sta $11
  lda #$1D
  sta $16
  lda #$00
  at $F769
  jsl B04_ANIM_START
  at $F76D
  rts

  at $F76E
SpiralMoving:
  jsl B02_MOVE
  at $F772
  jsl B04_ANIM_STEP
  at $F776
  lda $03
  inc a
  sta $03
  cmp $0C
  bcc @segment
  at $F77F
  inc $0C
  stz $03
  inc $0B
  inc $0B
  lda $0B
  and #$1F
  asl a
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
@segment:
  at $F79E
  jsl B04_ANIM_STEP
  at $F7A2
  dec $0D
  bne @alive
  at $F7A6
  jsl B02_DELETE
@alive:
  at $F7AA
  rts

; ---- small-object type $14: thrown off in a random direction ----
  at $F7AB
Thrown:
  ldx $01
  jsr (ThrownStates,x)
  at $F7B0
  rtl
ThrownStates:
  .word ThrownFirst, ThrownFlying, B01_DELETE_RTS

  at $F7B7
ThrownFirst:
  lda #$02
  sta $01
  lda #$04
  sta $12
  lda #$30
  sta $19
  rep #$20
  .a16
  jsl B04_RANDOM
  at $F7C9
  and #$000E
  tax
  lda $DAE6,x
  sta $1A
  jsl B04_RANDOM
  at $F7D6
  and #$000E
  tax
  lda $DAF6,x
  sta $1C
  sep #$20
  .a8
  lda #$30
  sta $1E
  lda $0B
  jsl B04_ANIM_START
  at $F7EB
  rts

  at $F7EC
ThrownFlying:
  dec $19
  beq @out
  at $F7F0
  lda $09CC
  and #$01
  bne @move
  at $F7F7
  jsl B02_ON_SCREEN
@move:
  at $F7FB
  jsl B02_MOVE_SIGNED
  at $F7FF
  rts
@out:
  at $F800
  lda #$04
  sta $01
  rts
