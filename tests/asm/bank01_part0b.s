; Bank $01 $D800-$DFFF as the game's handler trees run it: the collected sub-state and
; the delete of the hit-point pickup of T6 slot 1. Every routine is entered with D = its
; object record. Code that is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B01_SOUND       = $01802B       ; sound request A
B02_DELETE      = $02D928       ; delete the current record
B04_PLAYER_HOLD = $04D0E8       ; player request: action $98
B04_PLAYER_BACK = $04D130       ; player request: the saved action again
B01_TERRAIN     = $01D614       ; terrain collision of a pickup
B01_CONTACT     = $01D699       ; contact test with the player
B02_ON_SCREEN   = $02D636       ; on-screen test, writes +$0E
B02_WIDE_WINDOW = $02D58A       ; wide on-screen test: carry set outside
B02_DELETE_LINK = $02D917       ; delete with link
B02_MOVE_ACCEL  = $02D6F8       ; motion step with acceleration
B04_ANIM_STEP   = $04B94A       ; advance the animation stream
B04_ANIM_START  = $04B967       ; start the animation +$16 at sub-stream A
B04_FREE_PLAYER = $04D1EF       ; player request: release
B04_CELL        = $04BEC0       ; block word $0008 into the terrain cell at ($0000,$0002)
B00_DRAW_CELL   = $00BB6C       ; draw that cell into the background map buffer
B04_OVERLAP     = $04CC5C       ; hitbox overlap of D with X: carry set on contact
B04_HOLD_PLAYER = $04D1CA       ; player request: action $9E
B04_PLAYER_SINK = $04B6D0       ; player request of the sinking floor (16-bit A and X/Y)
B04_CLEAR_MAIN1 = $04D394       ; clear the first part of the main object list
B04_CLEAR_MAIN3 = $04D4A3       ; clear the third part of the main object list
B04_CLEAR_1518  = $04D487       ; clear object list 1518
B04_CLEAR_MAIN2 = $04D4C9       ; clear the middle part and reset the player
B00_REQUEST     = $00856D       ; request A with parameter Y
B02_MOVE_Y      = $02D812       ; vertical motion step

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $D820

; ---- T6 slot 1: the collected hit-point pickup ----
  at $D820
Slot1Collected:
  .a8
  .i8
  ldx $03
  at $D822
  jmp (Slot1Steps,x)
Slot1Steps:
  .word Slot1Choose, Slot1Refill, Slot1RefillEnd, Slot1LastSound

  at $D82D
Slot1Choose:
  lda $09FF
  and #$7F
  cmp $1FD2
  bne @refill
  at $D837
  lda $0A8E
  beq @reserve
  at $D83C
  lda #$04
  sta $01
  at $D840
  rts
@reserve:
  at $D841
  lda $0B
  and #$7F
  sta a:$0000
  ldx #$00
@counter:
  at $D84A
  lda $1FB7,x
  bpl @next
  at $D84F
  cmp #$8E
  bcs @next
  at $D853
  pha
  lda #$16
  at $D856
  jsl B01_SOUND
  at $D85A
  pla
  inc a
  sta $1FB7,x
  cmp #$8E
  beq @full
  at $D863
  ldy a:$0000
  bne @gone
  at $D868
  inc a
  sta $1FB7,x
  cmp #$8E
  beq @full
  at $D870
  lda #$06
  sta $03
  lda #$04
  sta $26
  at $D878
  rts
@next:
  at $D879
  inx
  cpx #$04
  bne @counter
@gone:
  at $D87E
  lda #$04
  sta $01
  at $D882
  rts
@full:
  at $D883
  lda #$17
  at $D885
  jsl B01_SOUND
  at $D889
  bra @gone
@refill:
  at $D88B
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
  ldx #$08
  lda $0B
  and #$7F
  beq @amount
  at $D8BE
  ldx #$02
@amount:
  at $D8C0
  stx $27
  at $D8C2
  jsl B04_PLAYER_HOLD
  at $D8C6
  rts

  at $D8C7
Slot1Refill:
  lda $09FF
  and #$7F
  beq @over
  at $D8CE
  dec $26
  bne @done
  at $D8D2
  lda #$04
  sta $26
  lda $09FF
  and #$7F
  inc a
  cmp $1FD2
  bcc @store
  at $D8E1
  lda #$04
  sta $03
  lda $1FD2
@store:
  at $D8E8
  ora #$80
  sta $09FF
  lda #$15
  at $D8EF
  jsl B01_SOUND
  at $D8F3
  dec $27
  bne @done
@over:
  at $D8F7
  lda #$04
  sta $03
@done:
  at $D8FB
  rts

  at $D8FC
Slot1RefillEnd:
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
  at $D91C
  jsl B04_PLAYER_BACK
  at $D920
  rts

  at $D921
Slot1LastSound:
  dec $26
  bne @done
  at $D925
  lda #$16
  at $D927
  jsl B01_SOUND
  at $D92B
  bra Slot1Delete
@done:
  at $D92D
  rts

  at $D92E
Slot1Delete:
  jsl B02_DELETE
  at $D932
  rts

; ---- T6 slot 2: the item ----
  at $D933
Slot2:
  ldx $01
  at $D935
  jsr (Slot2States,x)
  at $D938
  jsr Slot2Set
  at $D93B
  rtl
Slot2States:
  .word Slot2Init, Slot2Active, Slot2Delete

  at $D942
Slot2Init:
  lda #$02
  sta $01
  stz $12
  stz $18
  stz $28
  lda #$FF
  sta $26
  lda $09E9
  and #$30
  ora #$02
  sta $11
  sta $2F
  at $D95B
  jsl B02_ON_SCREEN
  at $D95F
  lda #$11
  sta $16
  lda #$00
  at $D965
  jsl B04_ANIM_START
  at $D969
  rts

  at $D96A
Slot2Active:
  jsl B02_WIDE_WINDOW
  at $D96E
  bcc @inside
  at $D970
  lda $0B
  bpl @expire
  at $D974
  jsl B02_DELETE_LINK
  at $D978
  rts
@expire:
  at $D979
  lda #$04
  sta $01
  at $D97D
  rts
@inside:
  at $D97E
  ldx $02
  at $D980
  jmp (Slot2Subs,x)
Slot2Subs:
  .word Slot2Rise, Slot2Fall, Slot2Rest

  at $D989
Slot2Rise:
  ldx $03
  bne @rising
  at $D98D
  inc $03
  rep #$20
  .a16
  stz $1A
  lda #$02F5
  sta $1C
  ldy $0B
  bpl @hop
  at $D99C
  stz $1C
@hop:
  at $D99E
  sep #$20
  .a8
  lda #$37
  sta $1E
  stz $1F
  rts
@rising:
  at $D9A7
  lda $2B
  bit #$08
  bne @top
  at $D9AD
  jsl B02_MOVE_ACCEL
  at $D9B1
  jsl B02_ON_SCREEN
  at $D9B5
  lda $1D
  bpl @terrain
@top:
  at $D9B9
  lda #$02
  sta $02
  stz $1C
  stz $1D
  rts
@terrain:
  at $D9C2
  jsl B01_TERRAIN
  at $D9C6
  lda $09FF
  and #$7F
  beq @animate
  at $D9CD
  lda $0A8E
  bne @animate
  at $D9D2
  rep #$10
  .i16
  ldx #$09D8
  at $D9D7
  jsl B04_OVERLAP
  at $D9DB
  sep #$10
  .i8
  bcc @animate
  at $D9DF
  jmp Slot2PickUp
@animate:
  at $D9E2
  jsl B04_ANIM_STEP
  at $D9E6
  rts

  at $D9E7
Slot2Fall:
  lda $2B
  bit #$04
  beq @move
  at $D9ED
  stz $2F
  lda #$04
  sta $02
  lda $26
  bpl @life_kept
  at $D9F7
  lda #$F0
  sta $26
@life_kept:
  at $D9FB
  stz $27
@move:
  at $D9FD
  jsl B02_MOVE_ACCEL
  at $DA01
  rep #$20
  .a16
  lda $1C
  cmp #$FB00
  bpl @speed_ok
  at $DA0A
  lda #$FB00
  sta $1C
@speed_ok:
  at $DA0F
  sep #$20
  .a8
  lda $26
  cmp #$3C
  bcs @shown
  at $DA17
  lda $09CC
  lsr a
  bcc @terrain
@shown:
  at $DA1D
  jsl B02_ON_SCREEN
@terrain:
  at $DA21
  jsl B01_TERRAIN
  at $DA25
  lda $0A8E
  bne @animate
  at $DA2A
  lda $09FF
  and #$7F
  beq @animate
  at $DA31
  rep #$10
  .i16
  ldx #$09D8
  at $DA36
  jsl B04_OVERLAP
  at $DA3A
  sep #$10
  .i8
  bcc @animate
  at $DA3E
  jmp Slot2PickUp
@animate:
  at $DA41
  jsl B04_ANIM_STEP
  at $DA45
  rts

  at $DA46
Slot2Rest:
  jsl B01_TERRAIN
  at $DA4A
  lda $2B
  bit #$04
  bne @floor
  at $DA50
  lda #$02
  sta $02
  stz $1C
  stz $1D
  rts
@floor:
  at $DA59
  lda $28
  bne @shown
  at $DA5D
  lda $0B
  bmi @shown
  at $DA61
  lda $26
  cmp #$3C
  bcs @life
  at $DA67
  dec $27
@life:
  at $DA69
  dec $26
  bne @blink
  at $DA6D
  lda #$04
  sta $01
  rts
@blink:
  at $DA72
  lda $27
  bit #$01
  bne @contact
@shown:
  at $DA78
  jsl B02_ON_SCREEN
@contact:
  at $DA7C
  lda $0A8E
  bne @animate
  at $DA81
  lda $09FF
  and #$7F
  beq @animate
  at $DA88
  rep #$10
  .i16
  ldx #$09D8
  at $DA8D
  jsl B04_OVERLAP
  at $DA91
  sep #$10
  .i8
  bcc @animate
  at $DA95
  bra Slot2PickUp
@animate:
  at $DA97
  jsl B04_ANIM_STEP
  at $DA9B
  rts

  at $DA9C
Slot2Delete:
  jsl B02_DELETE
  at $DAA0
  rts

  at $DAA1
Slot2PickUp:
  lda #$09
  cmp $1FB4
  beq @ended
  at $DAA8
  bcs @count
  at $DAAA
  sta $1FB4
  bra @ended
@count:
  at $DAAF
  lda #$1A
  at $DAB1
  jsl B01_SOUND
  at $DAB5
  inc $1FB4
@ended:
  at $DAB8
  lda #$04
  sta $01
  at $DABC
  rts

  at $DABD
Slot2Set:
  rep #$10
  .i16
  lda $28
  beq @loose
  at $DAC3
  ldx #$D4DF
  stx $20
  bra @done
@loose:
  at $DACA
  ldx #$D501
  stx $20
@done:
  at $DACF
  sep #$10
  .i8
  at $DAD1
  rts

; ---- T6 slot 3: the reserve-counter pickup ----
  at $DAD2
Slot3:
  ldx $01
  at $DAD4
  jsr (Slot3States,x)
  at $DAD7
  jsr Slot3Set
  at $DADA
  rtl
Slot3States:
  .word Slot3Init, Slot3Active, Slot3Delete

  at $DAE1
Slot3Init:
  lda $1FD1
  and $0B
  beq @new
  at $DAE8
  jsl B02_DELETE
  at $DAEC
  rts
@new:
  at $DAED
  lda #$02
  sta $01
  stz $12
  stz $18
  stz $28
  lda #$FF
  sta $26
  sta $2F
  lda f:$7F828C
  sta $18
  lda $09E9
  and #$30
  ora #$04
  sta $11
  lda f:$7F838C
  and #$01
  tsb $11
  at $DB14
  jsl B02_ON_SCREEN
  at $DB18
  lda #$96
  sta $16
  lda #$00
  at $DB1E
  jsl B04_ANIM_START
  at $DB22
  rts

  at $DB23
Slot3Active:
  jsl B02_WIDE_WINDOW
  at $DB27
  bcc @inside
  at $DB29
  jsl B02_DELETE_LINK
  at $DB2D
  rts
@inside:
  at $DB2E
  ldx $02
  at $DB30
  jmp (Slot3Subs,x)
Slot3Subs:
  .word Slot3Start, Slot3Fall, Slot3Rest, Slot3Collected

  at $DB3B
Slot3Start:
  ldx $03
  bne @moving
  at $DB3F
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
  at $DB4F
  rts
@moving:
  at $DB50
  lda $2B
  bit #$08
  bne @fall
  at $DB56
  jsl B02_MOVE_ACCEL
  at $DB5A
  jsl B02_ON_SCREEN
  at $DB5E
  lda $1D
  bpl @terrain
@fall:
  at $DB62
  lda #$02
  sta $02
  stz $1C
  stz $1D
  at $DB6A
  rts
@terrain:
  at $DB6B
  jsl B01_TERRAIN
  at $DB6F
  jsl B01_CONTACT
  at $DB73
  beq @animate
  at $DB75
  lda #$06
  sta $02
  stz $03
  sta $1F4F
@animate:
  at $DB7E
  jsl B04_ANIM_STEP
  at $DB82
  rts

  at $DB83
Slot3Fall:
  lda $2B
  bit #$04
  beq @move
  at $DB89
  stz $2F
  lda #$04
  sta $02
  lda $26
  bpl @life_kept
  at $DB93
  lda #$F0
  sta $26
@life_kept:
  at $DB97
  stz $27
@move:
  at $DB99
  jsl B02_MOVE_ACCEL
  at $DB9D
  rep #$20
  .a16
  lda $1C
  cmp #$FB00
  bpl @speed_ok
  at $DBA6
  lda #$FB00
  sta $1C
@speed_ok:
  at $DBAB
  sep #$20
  .a8
  lda $26
  cmp #$3C
  bcs @shown
  at $DBB3
  lda $09CC
  lsr a
  bcc @terrain
@shown:
  at $DBB9
  jsl B02_ON_SCREEN
@terrain:
  at $DBBD
  jsl B01_TERRAIN
  at $DBC1
  jsl B01_CONTACT
  at $DBC5
  beq @animate
  at $DBC7
  lda #$06
  sta $02
  stz $03
  sta $1F4F
@animate:
  at $DBD0
  jsl B04_ANIM_STEP
  at $DBD4
  rts

  at $DBD5
Slot3Rest:
  jsl B01_TERRAIN
  at $DBD9
  lda $2B
  bit #$04
  bne @floor
  at $DBDF
  lda #$02
  sta $02
  stz $1C
  stz $1D
  at $DBE7
  rts
@floor:
  at $DBE8
  lda $28
  bne @shown
  at $DBEC
  lda $0B
  bne @shown
  at $DBF0
  lda $26
  cmp #$3C
  bcs @life
  at $DBF6
  dec $27
@life:
  at $DBF8
  dec $26
  bne @blink
  at $DBFC
  lda #$04
  sta $01
  at $DC00
  rts
@blink:
  at $DC01
  lda $27
  bit #$01
  bne @contact
@shown:
  at $DC07
  jsl B02_ON_SCREEN
@contact:
  at $DC0B
  jsl B01_CONTACT
  at $DC0F
  beq @animate
  at $DC11
  lda #$06
  sta $02
  stz $03
  sta $1F4F
@animate:
  at $DC1A
  jsl B04_ANIM_STEP
  at $DC1E
  rts

  at $DC1F
Slot3Collected:
  ldx $03
  at $DC21
  jmp (Slot3Steps,x)
Slot3Steps:
  .word Slot3Claim, Slot3Wait, Slot3Release

  at $DC2A
Slot3Claim:
  lda $09FF
  and #$7F
  beq @nothing
  at $DC31
  ldx #$00
@counter:
  at $DC33
  lda $1FB7,x
  bmi @next
  at $DC38
  lda #$80
  sta $1FB7,x
  lda $0B
  tsb $1FD1
  bra @claimed
@next:
  at $DC44
  inx
  cpx #$04
  bne @counter
@nothing:
  at $DC49
  lda #$04
  sta $01
  at $DC4D
  rts
@claimed:
  at $DC4E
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
  at $DC70
  jsl B04_PLAYER_HOLD
  at $DC74
  lda #$50
  sta $27
  lda #$19
  at $DC7A
  jsl B01_SOUND
  at $DC7E
  rts

  at $DC7F
Slot3Wait:
  dec $27
  bne @done
  at $DC83
  lda #$04
  sta $03
@done:
  at $DC87
  rts

  at $DC88
Slot3Release:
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
  at $DCA5
  jsl B04_PLAYER_BACK
  at $DCA9
  rts

  at $DCAA
Slot3Delete:
  stz $1F4F
  at $DCAD
  jsl B02_DELETE
  at $DCB1
  rts

  at $DCB2
Slot3Set:
  rep #$10
  .i16
  lda $28
  beq @loose
  at $DCB8
  ldx #$D4DF
  stx $20
  bra @done
@loose:
  at $DCBF
  ldx #$D50B
  stx $20
@done:
  at $DCC4
  sep #$10
  .i8
  at $DCC6
  rts

; ---- T6 slot 4: the sinking floor ----
  pad_to $DCC7
  at $DCC7
Slot4:
  ldx $01
  at $DCC9
  jsr (Slot4States,x)
  at $DCCC
  rtl
Slot4States:
  .word Slot4Init, Slot4Wait, Slot4Open, Slot4Sink, Slot4Close, Slot4Landed

  at $DCD9
Slot4Init:
  lda #$02
  sta $01
  lda f:$7F8238
  sta $18
  lda f:$7F8338
  ora #$20
  sta $11
  lda #$04
  sta $12
  rep #$20
  .a16
  lda $08
  sta $1A
  lda #$D515
  sta $20
  sep #$20
  .a8
  lda #$1B
  sta $16
  lda #$02
  at $DD02
  jsl B04_ANIM_START
  at $DD06
  rts

  at $DD07
Slot4Wait:
  lda $0A08
  beq @test
  at $DD0C
  lda $0A43
  beq @done
@test:
  at $DD11
  rep #$10
  .i16
  ldx #$09D8
  at $DD16
  jsl B04_OVERLAP
  at $DD1A
  sep #$10
  .i8
  bcs @touched
@done:
  at $DD1E
  rts
@touched:
  at $DD1F
  jsl B04_PLAYER_HOLD
  at $DD23
  rep #$20
  .a16
  lda $09F4
  sta $1C
  rep #$10
  .i16
  at $DD2C
  jsl B04_PLAYER_SINK
  at $DD30
  sep #$30
  .a8
  .i8
  lda #$01
  tsb $09E6
  sta $1F25
  sta $1F26
  sta $1F27
  sta $1F28
  sta $1F29
  sta $1F2A
  at $DD49
  jsl B04_CLEAR_MAIN1
  at $DD4D
  jsl B04_CLEAR_MAIN3
  at $DD51
  jsl B04_CLEAR_1518
  at $DD55
  jsl B04_CLEAR_MAIN2
  at $DD59
  lda #$FF
  sta $00
  lda #$04
  sta $01
  lda $1FAE
  cmp #$0D
  beq @sounds
  at $DD68
  jsr Slot4Pattern
  at $DD6B
  jsl B02_ON_SCREEN
@sounds:
  at $DD6F
  ldy #$01
  lda #$F6
  at $DD73
  jsl B00_REQUEST
  at $DD77
  lda #$F1
  at $DD79
  jsl B00_REQUEST
  at $DD7D
  lda #$36
  at $DD7F
  jsl B01_SOUND
  at $DD83
  rts

  at $DD84
Slot4Open:
  lda $1FAE
  cmp #$0D
  beq @rise
  at $DD8B
  jsl B04_ANIM_STEP
  at $DD8F
  lda $0F
  bmi @opened
  at $DD93
  jsl B02_ON_SCREEN
  at $DD97
  rts
@opened:
  at $DD98
  jsr Slot4Pattern
  at $DD9B
  lda #$06
  sta $01
  rep #$20
  .a16
  lda #$FF40
  sta $09F4
  lda $1A
  clc
  adc #$0008
  sta $1E78
  sta $1E7E
  sep #$20
  .a8
  bra @done
@rise:
  at $DDB7
  lda #$06
  sta $01
  rep #$20
  .a16
  lda #$00C0
  sta $09F4
  lda #$0A00
  sta $1E78
  sta $1E7E
  sep #$20
  .a8
@done:
  at $DDCE
  rts

  at $DDCF
Slot4Sink:
  phd
  pea $09D8
  pld
  at $DDD4
  jsl B02_MOVE_Y
  at $DDD8
  pld
  rep #$20
  .a16
  lda $1E60
  cmp $1E78
  sep #$20
  .a8
  bne @done
  at $DDE5
  lda #$03
  at $DDE7
  jsl B04_ANIM_START
  at $DDEB
  lda #$08
  sta $01
  rep #$20
  .a16
  lda $1FAE
  and #$00FF
  cmp #$000D
  beq @home
  at $DDFC
  lda $1A
  clc
  adc #$0010
  sta $08
  bra @sound
@home:
  at $DE06
  lda $1A
  sta $08
@sound:
  at $DE0A
  sep #$20
  .a8
  lda $0B
  bpl @plain
  lda #$37
  at $DE12
  jsl B01_SOUND
@done:
  at $DE16
  rts
@plain:
  at $DE17
  lda #$36
  at $DE19
  jsl B01_SOUND
  at $DE1D
  rts

  at $DE1E
Slot4Close:
  jsl B04_ANIM_STEP
  at $DE22
  lda $0F
  bmi @closed
  at $DE26
  jsl B02_ON_SCREEN
  at $DE2A
  rts
@closed:
  at $DE2B
  lda $1FAE
  cmp #$0D
  beq @row
  at $DE32
  jsr Slot4Cells
  at $DE35
  bra @release
@row:
  at $DE37
  jsr Slot4Row
@release:
  at $DE3A
  jsl B04_PLAYER_BACK
  at $DE3E
  jsl B04_HOLD_PLAYER
  at $DE42
  stz $1F25
  stz $1F26
  stz $1F27
  stz $1F28
  stz $1F29
  stz $1F2A
  rep #$20
  .a16
  lda $1C
  sta $09F4
  sep #$20
  .a8
  lda $1FAE
  cmp #$0D
  beq @stay
  at $DE64
  jsl B02_DELETE
  at $DE68
  rts
@stay:
  at $DE69
  lda #$0A
  sta $01
  at $DE6D
  rts

  at $DE6E
Slot4Landed:
  lda $0A03
  bit #$04
  bne @release
  at $DE75
  rts
@release:
  at $DE76
  jsl B04_FREE_PLAYER
  at $DE7A
  jsl B02_DELETE
  at $DE7E
  rts

  at $DE7F
Slot4Cells:
  rep #$20
  .a16
  lda $1FAE
  and #$00FF
  asl a
  sta $27
  asl a
  adc $27
  clc
  adc #$D519
  sta $27
  lda ($27)
  sta a:$0008
  sec
  lda $05
  sbc #$0010
  sta a:$0000
  lda $1A
  sta a:$0002
  at $DEA6
  jsl B04_CELL
  at $DEAA
  jsl B00_DRAW_CELL
  at $DEAE
  clc
  lda $1A
  adc #$0010
  sta a:$0002
  at $DEB7
  jsl B04_CELL
  at $DEBB
  jsl B00_DRAW_CELL
  at $DEBF
  inc $27
  inc $27
  lda $05
  sta a:$0000
  lda $1A
  sta a:$0002
  lda ($27)
  sta a:$0008
  at $DED2
  jsl B04_CELL
  at $DED6
  jsl B00_DRAW_CELL
  at $DEDA
  clc
  lda $1A
  adc #$0010
  sta a:$0002
  at $DEE3
  jsl B04_CELL
  at $DEE7
  jsl B00_DRAW_CELL
  at $DEEB
  inc $27
  inc $27
  clc
  lda $05
  adc #$0010
  sta a:$0000
  lda $1A
  sta a:$0002
  lda ($27)
  sta a:$0008
  at $DF02
  jsl B04_CELL
  at $DF06
  jsl B00_DRAW_CELL
  at $DF0A
  clc
  lda $1A
  adc #$0010
  sta a:$0002
  at $DF13
  jsl B04_CELL
  at $DF17
  jsl B00_DRAW_CELL
  at $DF1B
  sep #$20
  .a8
  at $DF1D
  rts

  at $DF1E
Slot4Pattern:
  rep #$20
  .a16
  lda $0B
  and #$003F
  asl a
  asl a
  sta a:$0000
  asl a
  adc a:$0000
  clc
  adc #$D573
  sta $27
  lda ($27)
  sta a:$0008
  lda $05
  sec
  sbc #$0010
  sta a:$0000
  lda $1A
  sta a:$0002
  at $DF47
  jsl B04_CELL
  at $DF4B
  jsl B00_DRAW_CELL
  at $DF4F
  inc $27
  inc $27
  lda ($27)
  sta a:$0008
  lda $05
  sta a:$0000
  at $DF5D
  jsl B04_CELL
  at $DF61
  jsl B00_DRAW_CELL
  at $DF65
  inc $27
  inc $27
  lda ($27)
  sta a:$0008
  lda $05
  clc
  adc #$0010
  sta a:$0000
  at $DF77
  jsl B04_CELL
  at $DF7B
  jsl B00_DRAW_CELL
  at $DF7F
  inc $27
  inc $27
  lda ($27)
  sta a:$0008
  lda $05
  sec
  sbc #$0010
  sta a:$0000
  lda $1A
  clc
  adc #$0010
  sta a:$0002
  at $DF9A
  jsl B04_CELL
  at $DF9E
  jsl B00_DRAW_CELL
  at $DFA2
  inc $27
  inc $27
  lda ($27)
  sta a:$0008
  lda $05
  sta a:$0000
  at $DFB0
  jsl B04_CELL
  at $DFB4
  jsl B00_DRAW_CELL
  at $DFB8
  inc $27
  inc $27
  lda ($27)
  sta a:$0008
  lda $05
  clc
  adc #$0010
  sta a:$0000
  at $DFCA
  jsl B04_CELL
  at $DFCE
  jsl B00_DRAW_CELL
  at $DFD2
  sep #$20
  .a8
  rts

  at $DFD5
Slot4Row:
  rep #$20
  .a16
  lda $1FAE
  and #$00FF
  asl a
  sta $27
  asl a
  adc $27
  clc
  adc #$D519
  sta $27
  lda ($27)
  sta a:$0008
  lda $05
  sec
  sbc #$0010
  sta a:$0000
  lda $1A
  sta a:$0002
  at $DFFC
  jsl B04_CELL
  at $E000
  jsl B00_DRAW_CELL
  at $E004
  inc $27
  inc $27
  lda $05
  sta a:$0000
  lda ($27)
  sta a:$0008
  at $E012
  jsl B04_CELL
  at $E016
  jsl B00_DRAW_CELL
  at $E01A
  inc $27
  inc $27
  lda $05
  clc
  adc #$0010
  sta a:$0000
  lda ($27)
  sta a:$0008
  at $E02C
  jsl B04_CELL
  at $E030
  jsl B00_DRAW_CELL
  at $E034
  sep #$20
  .a8
  at $E036
  rts
