; Bank $01 $E800-$EFFF as the game's handler trees run it: the trees of T6 slots 9, 10,
; 11 and 16 and the pattern stamper of the small object list. Every routine is entered
; with D = its object record. Code that is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B01_POS_SOUND   = $018000       ; positional sound request A
B01_SOUND       = $01802B       ; sound request A
B01_TERRAIN     = $01D614       ; terrain collision unless +$28
B01_PICK_UP     = $01D699       ; pick-up test: A = 1, Z clear on contact
B01_COUNT       = $01F0E6       ; entries of $1FBC with bit 6 set
B01_COMPANION   = $01F0C5       ; companion record of main type $19
B00_REQUEST     = $00856D       ; request A with parameter Y
B02_STAMP       = $02C411       ; block pattern A at $002C/$002E
B02_WIDE_WINDOW = $02D58A       ; wide on-screen test: carry set outside
B02_ON_SCREEN   = $02D636       ; on-screen test, writes +$0E
B02_MOVE_ACCEL  = $02D6F8       ; motion step with acceleration
B02_DELETE_LINK = $02D917       ; delete with link
B02_DELETE      = $02D928       ; delete the current record
B04_ANIM_STEP   = $04B94A       ; advance the animation stream
B04_ANIM_START  = $04B967       ; start the animation +$16 at sub-stream A
B04_OVERLAP     = $04CC5C       ; hitbox overlap of D with X: carry set on contact
B04_PLAYER_HOLD = $04D0E8       ; player request: action $98
B04_PLAYER_BACK = $04D130       ; player request: the saved action again
B04_PLAYER_D19E = $04D19E       ; second request of the capture
B04_HOLD_PLAYER = $04D1CA       ; contact request: action $9E

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $E83D

; ---- T6 slot 9: an item that can be taken once ----
  at $E83D
Item:
  .a8
  .i8
  ldx $01
  at $E83F
  jmp (ItemStates,x)
ItemStates:
  .word ItemFirst, ItemActive, ItemEnd

  at $E848
ItemFirst:
  lda $0B
  bit $1FD4
  beq @new
  at $E84F
  jml B02_DELETE
@new:
  at $E853
  lda #$02
  sta $01
  stz $12
  stz $28
  lda f:$7F8236
  sta $18
  ldx $1FAE
  lda $B3A2,x
  sta a:$0000
  lda f:$7F8336
  ora a:$0000
  sta $11
  sta $2F
  rep #$20
  .a16
  lda #$D831
  sta $20
  sep #$20
  .a8
  at $E87E
  jsl B02_ON_SCREEN
  at $E882
  lda #$38
  sta $16
  lda #$00
  at $E888
  jsl B04_ANIM_START
  at $E88C
  rtl

  at $E88D
ItemActive:
  jsl B02_WIDE_WINDOW
  at $E891
  bcc @inside
  at $E893
  jml B02_DELETE_LINK
@inside:
  at $E897
  jsr ItemCollisionSet
  at $E89A
  ldx $02
  at $E89C
  jmp (ItemSubStates,x)
ItemSubStates:
  .word ItemRising, ItemFalling, ItemResting, Collected

  at $E8A7
ItemRising:
  lda $03
  bne @moving
  at $E8AB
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
  at $E8BB
  rtl
@moving:
  at $E8BC
  lda $2B
  bit #$08
  bne @fall
  at $E8C2
  jsl B02_MOVE_ACCEL
  at $E8C6
  jsl B02_ON_SCREEN
  at $E8CA
  lda $1D
  bpl @test
@fall:
  at $E8CE
  lda #$02
  sta $02
  stz $1C
  stz $1D
  at $E8D6
  rtl
@test:
  at $E8D7
  jsl B01_TERRAIN
  at $E8DB
  jsl B01_PICK_UP
  at $E8DF
  beq @done
  at $E8E1
  lda #$06
  sta $02
  stz $03
  at $E8E7
  sta $1F4F
  at $E8EA
  jmp Collected
@done:
  at $E8ED
  rtl

  at $E8EE
ItemFalling:
  lda $2B
  bit #$04
  beq @move
  at $E8F4
  stz $2F
  lda #$04
  sta $02
@move:
  at $E8FA
  jsl B02_MOVE_ACCEL
  at $E8FE
  rep #$20
  .a16
  lda $1C
  cmp #$FB00
  bpl @limited
  at $E907
  lda #$FB00
  sta $1C
@limited:
  at $E90C
  sep #$20
  .a8
  at $E90E
  jsl B02_ON_SCREEN
  at $E912
  jsl B01_TERRAIN
  at $E916
  jsl B01_PICK_UP
  at $E91A
  beq @animate
  at $E91C
  lda #$06
  sta $02
  stz $03
  at $E922
  sta $1F4F
  at $E925
  jmp Collected
@animate:
  at $E928
  jsl B04_ANIM_STEP
  at $E92C
  rtl

  at $E92D
ItemResting:
  jsl B01_TERRAIN
  at $E931
  lda $2B
  bit #$04
  bne @ground
  at $E937
  lda #$02
  sta $02
  stz $1C
  stz $1D
  at $E93F
  rtl
@ground:
  at $E940
  jsl B02_ON_SCREEN
  at $E944
  jsl B01_PICK_UP
  at $E948
  beq @animate
  at $E94A
  lda #$06
  sta $02
  stz $03
  at $E950
  sta $1F4F
  at $E953
  jmp Collected
@animate:
  at $E956
  jsl B04_ANIM_STEP
  at $E95A
  rtl

; ---- the collected sub-state: hit points for the player ----
  at $E95B
Collected:
  ldx $03
  at $E95D
  jmp (CollectedSteps,x)
CollectedSteps:
  .word CollectedStep0, CollectedStep2, CollectedStep4, CollectedStep6

  at $E968
CollectedStep0:
  lda $09FF
  and #$7F
  beq @refused
  at $E96F
  lda $0B
  tsb $1FD4
  lda $1FD2
  cmp #$20
  bcc @taken
@refused:
  at $E97B
  lda #$04
  sta $01
  at $E97F
  rtl
@taken:
  at $E980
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
  lda #$04
  sta $26
  at $E9A6
  jsl B04_PLAYER_HOLD
  at $E9AA
  lda #$50
  sta $27
  lda #$19
  at $E9B0
  jsl B01_SOUND
  at $E9B4
  rtl

  at $E9B5
CollectedStep2:
  dec $27
  bne @wait
  at $E9B9
  lda #$04
  sta $03
  lda #$02
  sta $27
@wait:
  at $E9C1
  rtl

  at $E9C2
CollectedStep4:
  lda $09FF
  and #$7F
  beq @end
  at $E9C9
  dec $26
  bne @flip
  at $E9CD
  lda #$04
  sta $26
  lda $1FD2
  inc a
  cmp #$20
  bcc @count
  at $E9D9
  lda #$06
  sta $03
  lda #$20
@count:
  at $E9DF
  sta $1FD2
  inc $09FF
  lda #$80
  tsb $09FF
  lda #$15
  at $E9EC
  jsl B01_SOUND
  at $E9F0
  dec $27
  bne @flip
@end:
  at $E9F4
  lda #$06
  sta $03
@flip:
  at $E9F8
  bra CollectedFlip

  at $E9FA
CollectedStep6:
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
  at $EA17
  jsl B04_PLAYER_BACK
  at $EA1B
  bra CollectedEntries

  at $EA1D
ItemEnd:
  stz $1F4F
  at $EA20
  jml B02_DELETE

  at $EA24
CollectedFlip:
  ldx #$18
@entry:
  at $EA26
  lda $6003,x
  eor #$04
  sta $6003,x
  dex
  dex
  dex
  dex
  bpl @entry
  at $EA34
  rtl

  at $EA35
CollectedEntries:
  ldx #$18
@entry:
  at $EA37
  lda #$34
  sta $6003,x
  dex
  dex
  dex
  dex
  bpl @entry
  at $EA42
  rtl

  at $EA43
ItemCollisionSet:
  rep #$10
  .i16
  lda $28
  beq @plain
  at $EA49
  ldx #$D4DF
  stx $20
  bra @done
@plain:
  at $EA50
  ldx #$D831
  stx $20
@done:
  at $EA55
  sep #$10
  .i8
  rts

; ---- T6 slot 11: two block stamps at the player's touch ----
  at $EA58
Stamper:
  ldx $01
  at $EA5A
  jmp (StamperStates,x)
StamperStates:
  .word StamperFirst, StamperActive, StamperEnd

  at $EA63
StamperFirst:
  lda #$02
  sta $01
  rep #$20
  .a16
  lda #$D83B
  sta $20
  sep #$20
  .a8
  at $EA70
StamperActive:
  ldx $02
  at $EA72
  jmp (StamperSubStates,x)
StamperSubStates:
  .word StamperWait1, StamperRows1, StamperWait2, StamperRows2

  at $EA7D
StamperWait1:
  rep #$10
  .i16
  ldx #$09D8
  at $EA82
  jsl B04_OVERLAP
  at $EA86
  sep #$10
  .i8
  bcc @done
  at $EA8A
  lda #$02
  sta $02
  rep #$20
  .a16
  lda #$D83F
  sta $20
  sep #$20
  .a8
@done:
  at $EA97
  rtl

  at $EA98
StamperRows1:
  lda $03
  bne @running
  at $EA9C
  inc $03
  lda #$03
  sta $27
  lda #$01
  sta $26
  at $EAA6
  rtl
@running:
  at $EAA7
  dec $26
  bne @done
  at $EAAB
  dec $27
  bne @tick
  at $EAAF
  lda #$04
  sta $02
  stz $03
@tick:
  at $EAB5
  lda #$08
  sta $26
  lda #$0C
  at $EABB
  jsl B01_POS_SOUND
  at $EABF
  rep #$20
  .a16
  lda $05
  sta a:$002C
  ldx $27
  lda $D843,x
  and #$00FF
  bit #$0080
  beq @row
  at $EAD3
  ora #$FF00
@row:
  at $EAD6
  clc
  adc $08
  sta a:$002E
  lda #$0009
  at $EADF
  jsl B02_STAMP
  at $EAE3
  sep #$20
  .a8
@done:
  at $EAE5
  rtl

  at $EAE6
StamperWait2:
  rep #$10
  .i16
  ldx #$09D8
  at $EAEB
  jsl B04_OVERLAP
  at $EAEF
  sep #$10
  .i8
  bcc @done
  at $EAF3
  lda #$06
  sta $02
@done:
  at $EAF7
  rtl

  at $EAF8
StamperRows2:
  lda $03
  bne @running
  at $EAFC
  inc $03
  lda #$FF
  sta $27
  lda #$01
  sta $26
  at $EB06
  rtl
@running:
  at $EB07
  dec $26
  bne @done
  at $EB0B
  inc $27
  lda $27
  cmp #$02
  bne @tick
  at $EB13
  lda #$04
  sta $01
@tick:
  at $EB17
  lda #$08
  sta $26
  lda #$0C
  at $EB1D
  jsl B01_POS_SOUND
  at $EB21
  rep #$20
  .a16
  lda $05
  sta a:$002C
  ldx $27
  lda $D843,x
  and #$00FF
  bit #$0080
  beq @row
  at $EB35
  ora #$FF00
@row:
  at $EB38
  clc
  adc $08
  sta a:$002E
  lda #$000A
  at $EB41
  jsl B02_STAMP
  at $EB45
  sep #$20
  .a8
@done:
  at $EB47
  rtl

  at $EB48
StamperEnd:
  jml B02_DELETE

; ---- T6 slots 10 and 16: roots and the shared initialisation ----
  pad_to $EBB8
  at $EBB8
Capture10:
  ldx $01
  bne Capture10Dispatch
  at $EBBC
CaptureInit:
  inc $01
  rep #$20
  .a16
  lda #$D846
  sta $20
  sep #$20
  .a8
  lda $0A
  cmp #$1A
  bne CaptureOther
  at $EBCD
  lda $1FAE
  cmp #$09
  beq CaptureStays
  at $EBD4
  jsr B01_COUNT & $FFFF
  at $EBD7
  cmp #$02
  bmi CaptureDelete
  at $EBDB
  cmp #$08
  beq CaptureDelete
  at $EBDF
  lda $1FD8
  and #$30
  beq CaptureStays
CaptureDelete:
  at $EBE6
  jml B02_DELETE
CaptureStays:
  at $EBEA
  lda #$02
  trb $1F5D
  jsr B01_COMPANION & $FFFF
  at $EBF2
  rtl
CaptureOther:
  at $EBF3
  ldx $0B
  lda $D849,x
  bit $1FDA
  bne CaptureDelete
  at $EBFD
  rtl
Capture10Dispatch:
  at $EBFE
  ldx $02
  jmp (Capture10States,x)
Capture10States:
  .word CaptureWait10, CaptureLand, CaptureShake, CaptureEnd10

; ---- the capture sequence ----
  at $EC0B
CaptureWait10:
  ldx $0B
  lda $D849,x
  bit $1FDA
  bne CaptureWaitDone
  at $EC15
CaptureWait16:
  lda $0A60
  bne CaptureWaitDone
  at $EC1A
  rep #$10
  .i16
  ldx #$09D8
  jsl B04_OVERLAP
  at $EC23
  sep #$10
  .i8
  bcc CaptureWaitDone
  at $EC27
  lda $0A
  cmp #$1A
  bne @contact
  at $EC2D
  lda $0A8E
  bne CaptureWaitDone
  at $EC32
  inc $1F4F
@contact:
  at $EC35
  lda #$02
  sta $02
  rep #$20
  .a16
  lda $05
  sta $09DD
  lda $08
  sta $09E0
  sep #$20
  .a8
  jsl B04_HOLD_PLAYER
CaptureWaitDone:
  at $EC4B
  rtl

  at $EC4C
CaptureLand:
  lda $0A03
  bit #$04
  beq @wait
  at $EC53
  lda $0A
  cmp #$1A
  bne @fix
  at $EC59
  lda #$02
  tsb $1F5D
@fix:
  at $EC5E
  lda #$04
  sta $02
  stz $26
  rep #$20
  .a16
  lda $1E5D
  sta $1E6E
  sta $1E70
  sep #$20
  .a8
@wait:
  at $EC71
  rtl

  at $EC72
CaptureShake:
  inc $26
  lda $26
  cmp #$18
  bcc CaptureShakeStep
  at $EC7A
  lda #$06
  sta $02
  lda #$18
  sta $10
  jsl B04_PLAYER_D19E
  at $EC86
  inc $0A07
  stz $09E6
  rtl
CaptureShakeStep:
  at $EC8D
  rep #$20
  .a16
  lda $26
  and #$00FF
  sta a:$0000
  lda $09CC
  lsr a
  bcc @plus
  at $EC9D
  lda a:$0000
  eor #$FFFF
  inc a
  sta a:$0000
@plus:
  at $ECA7
  lda a:$0000
  clc
  adc $05
  sta $09DD
  sep #$20
  .a8
  rtl

  at $ECB3
CaptureEnd10:
  dec $10
  bne CaptureShakeStep
  at $ECB7
  ldx $0B
  dex
  lda $D86A,x
  sta $1FB5
  lda $D876,x
  sta $1FE0
  lda #$80
  sta $1F36
  rtl

  pad_to $ECEC
  at $ECEC
Capture16:
  ldx $01
  bne @dispatch
  at $ECF0
  jmp CaptureInit
@dispatch:
  at $ECF3
  ldx $02
  jmp (Capture16States,x)
Capture16States:
  .word CaptureWait16, CaptureLand, CaptureShake, CaptureEnd16

  at $ED00
CaptureEnd16:
  dec $10
  bne CaptureShakeStep
  at $ED04
  lda $0B
  bne @other
  at $ED08
  lda $1FAE
  sta a:$00E0
  lda #$09
  sta $1FAE
  stz $1FB5
  bra @requests
@other:
  at $ED18
  stz $1FB5
  lda a:$00E0
  sta $1FAE
  cmp #$05
  beq @requests
  at $ED25
  lda #$01
  sta $1FB5
@requests:
  at $ED2A
  lda #$09
  sta $1FDB
  lda #$80
  sta $1F36
  ldy #$01
  lda #$F6
  jsl B00_REQUEST
  at $ED3C
  lda #$F1
  jsl B00_REQUEST
  at $ED42
  rtl

; ---- the pattern stamper behind the T0 stub $00:F6C2 ----
  pad_to $ED50
  at $ED50
Patterns:
  ldx #$00
@entry:
  at $ED52
  lda $D84A,x
  bit $1FDA
  beq @next
  at $ED5A
  phx
  txa
  asl a
  asl a
  tax
  rep #$20
  .a16
  lda $D882,x
  sta a:$002C
  lda $D884,x
  sta a:$002E
  sep #$20
  .a8
  lda #$00
  at $ED71
  jsl B02_STAMP
  at $ED75
  plx
@next:
  at $ED76
  inx
  cpx #$08
  bne @entry
  at $ED7B
  sep #$30
  jml B02_DELETE
