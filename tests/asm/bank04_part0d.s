; Bank $04 $E800-$EFFF as the object handlers run it: the crawl and climb steps and the
; clone spawner of the slot-43 faller, the slot-43 mover that re-aims on terrain contact
; with its span test, the slot-43 steering object, the slot-43 state-4 delete, and the
; handler trees of table T1 slots 1, 2, 3, 4 and 7. Code that is not ours stays $DB
; (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B02_ONSCREEN  = $02D636         ; on-screen test, writes +$0E
B02_STEP_XY   = $02D78E         ; X += X speed, Y -= Y speed
B02_STEP_X    = $02D7F3         ; X += X speed
B02_STEP_Y    = $02D812         ; Y -= Y speed
B02_STEP_ACC  = $02D6F8         ; Y speed -= +$1E, then both steps
B02_WIDE      = $02D58A         ; wide on-screen test: carry set = outside
B02_FREE3     = $02D8DE         ; free record of the third main-list part (16-bit index)
B02_DELETE    = $02D933         ; delete the record
B02_MODE      = $02DB3F         ; interaction dispatcher on +$33
B02_SHARED    = $02DDF6         ; shared per-frame routine of state $0A
B02_CREATE    = $02D9C0         ; small-object record at this object
B02_TURN      = $02E11F         ; turn $0002 one step toward $0000
B04_ANIM_STEP = $04B94A         ; advance the animation stream
B04_ANIM      = $04B967         ; start stream A of the animation set +$16
B04_TERRAIN   = $04C0F7         ; terrain collision, result in +$2B
B04_CONTACT   = $04CB31         ; contact check: Z clear = contact
B04_SHOT      = $04CB74         ; shot check: N set = hit points spent
B04_AIM       = $04D308         ; direction number to the player
B04_EFFECT    = $04D6E0         ; sound $23 and the standard effect

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $E85A

; ==== slot 43, variant 2: crawl, climb, clone spawner ====

; ---- $E85A: start the crawl ----
  at $E85A
  .a8
  .i8
CrawlStart:
  rep #$20
  .a16
  lda #$F10B
  sta $20
  sep #$20
  .a8
  lda $F2E9
  sta $08
  lda #$02
  sta $28
  lda #$06
  sta $02
  lda #$0D
  jsl B04_ANIM
  at $E876
  rts

; ---- $E877: crawl ----
  at $E877
Crawl:
  sep #$20
  jsl B02_STEP_X
  at $E87D
  jsl B04_TERRAIN
  at $E881
  lda $2B
  and #$03
  beq @done
  at $E887
  bit #$02
  bne @wall1
  at $E88B
  lda $F2E8
  sta $05
  bra @climb
@wall1:
  at $E892
  lda $F2E7
  sta $05
@climb:
  at $E897
  lda #$08
  sta $02
@done:
  at $E89B
  rts

; ---- $E89C: start the climb ----
  at $E89C
ClimbStart:
  rep #$20
  .a16
  lda #$0400
  sta $1C
  stz $1A
  lda #$F0ED
  sta $20
  sep #$20
  .a8
  lda #$0A
  sta $02
  lda #$0E
  jsl B04_ANIM
  at $E8B6
  rts

; ---- $E8B7: climb ----
  at $E8B7
Climb:
  sep #$20
  jsl B02_STEP_Y
  at $E8BD
  lda $0E
  bne @done
  at $E8C1
  lda #$04
  sta $01
@done:
  at $E8C5
  rts

; ==== slot 43, variant 3 ====

; ---- $E8C6: body ----
  at $E8C6
Body3:
  lda $1F54
  cmp #$04
  bne Move3
EndWithEffect:
  at $E8CD
  jsl B04_EFFECT
End3:
  at $E8D1
  lda #$04
  sta $01
  rtl
Move3:
  at $E8D6
  ldx $02
  jsr Motion3
  at $E8DB
  jsl B02_ONSCREEN
  at $E8DF
  lda $0E
  beq End3
  at $E8E3
  jsr SpanTest
  at $E8E6
  bcs EndWithEffect
  at $E8E8
  jsl B04_SHOT
  at $E8EC
  bmi EndWithEffect
  at $E8EE
  jsl B04_CONTACT
  at $E8F2
  bne EndWithEffect
  at $E8F4
  jml B04_ANIM_STEP

; ---- $E8F8: motion, and one re-aim at the first terrain contact ----
  at $E8F8
Motion3:
  sep #$20
  jsl B02_STEP_XY
  at $E8FE
  lda $3D
  beq @done
  at $E902
  jsl B04_TERRAIN
  at $E906
  lda $2B
  beq @done
  at $E90A
  dec $3D
  jsl B04_AIM
  at $E910
  asl a
  asl a
  tax
  rep #$20
  .a16
  lda $E18E,x
  sta $1A
  lda $E190,x
  sta $1C
  sep #$20
  .a8
@done:
  at $E921
  rts

; ==== slot 43, variant 4 ====

; ---- $E922: body ----
  at $E922
Body4:
  lda $1F54
  cmp #$04
  bne @sub
@effect:
  at $E929
  jsl B04_EFFECT
  at $E92D
  lda #$04
  sta $01
  rtl
@sub:
  at $E932
  ldx $02
  at $E934
  jsr ($E950,x)
  at $E937
  jsl B02_ONSCREEN
  at $E93B
  jsr SpanTest
  at $E93E
  bcs EndWithEffect
  at $E940
  jsl B04_SHOT
  at $E944
  bmi @effect
  at $E946
  jsl B04_CONTACT
  at $E94A
  bne @effect
  at $E94C
  jml B04_ANIM_STEP

  at $E950
  .word Steer, Straight

; ---- $E954: sub-state 0, steering ----
  at $E954
Steer:
  sep #$20
  jsl B02_STEP_XY
  at $E95A
  dec $36
  bpl @interval
  at $E95E
  lda #$02
  sta $02
  at $E962
  rts
@interval:
  at $E963
  dec $3D
  bne @done
  at $E967
  lda #$02
  sta $3D
  jsl B04_AIM
  at $E96F
  cmp $3A
  bne @turn
  at $E973
  jsr Doubled
  at $E976
  stz $36
  bra @look
@turn:
  at $E97A
  sta a:$0000
  lda $3A
  sta a:$0002
  jsl B02_TURN
  at $E986
  sta $3A
  jsr Aimed
@look:
  at $E98B
  jsr FlipAndStream
@done:
  at $E98E
  rts

; ---- $E98F: sub-state 2, straight flight ----
  at $E98F
Straight:
  sep #$20
  jsr Doubled
  at $E994
  jsl B02_STEP_XY
  at $E998
  jsl B04_TERRAIN
  at $E99C
  lda $2B
  beq @done
  at $E9A0
  jsl B04_EFFECT
  at $E9A4
  lda #$04
  sta $01
@done:
  at $E9A8
  rts

; ---- $E9A9: slot 43, state 4 ----
  at $E9A9
  jml B02_DELETE

; ---- $E9AD: span test: carry set when left < X low byte <= right on the line ----
  at $E9AD
SpanTest:
  lda $1F58
  beq @outside
  at $E9B2
  ldx $08
  lda f:$7FE000,x
  cmp $05
  bcs @outside
  at $E9BC
  lda f:$7FE100,x
  cmp $05
  bcc @outside
  at $E9C4
  sec
  rts
@outside:
  at $E9C6
  clc
  rts

; ---- $E9C8: clone of the faller in a free record of the third list part ----
  at $E9C8
Clone:
  rep #$10
  .i16
  jsl B02_FREE3
  at $E9CE
  bne @done
  at $E9D0
  inc a:$0000,x
  lda #$2C
  sta a:$000A,x
  lda $11
  sta a:$0011,x
  lda $16
  sta a:$0016,x
  lda $18
  sta a:$0018,x
  lda $0B
  sta a:$000B,x
  lda #$02
  sta a:$0001,x
  lda #$04
  sta a:$0002,x
  rep #$20
  .a16
  lda $05
  sta a:$0005,x
  lda $08
  sta a:$0008,x
  lda $1A
  sta a:$001A,x
  lda $1C
  sta a:$001C,x
  tdc
  sta a:$0038,x
@done:
  at $EA10
  sep #$30
  .a8
  .i8
  at $EA12
  rts

; ---- $EA13: twice the aimed speed of the direction ----
  at $EA13
Doubled:
  sep #$20
  jsr SpeedRow
  at $EA18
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
  at $EA28
  rts

; ---- $EA29: the aimed speed of the direction ----
  at $EA29
Aimed:
  sep #$20
  jsr SpeedRow
  at $EA2E
  rep #$20
  .a16
  lda $E18E,x
  sta $1A
  lda $E190,x
  sta $1C
  sep #$20
  .a8
  at $EA3C
  rts

; ---- $EA3D: X = 4 x the direction ----
  at $EA3D
SpeedRow:
  sep #$20
  lda $3A
  asl a
  asl a
  tax
  rts

; ---- $EA45: flip bits and animation stream of the direction ----
  at $EA45
FlipAndStream:
  sep #$20
  lda #$40
  trb $11
  lda #$80
  trb $11
  lda $3A
  and #$FE
  beq @stream
  at $EA55
  cmp #$17
  bpl @stream
  at $EA59
  cmp #$10
  bmi @below10
  at $EA5D
  lda #$80
  tsb $11
  bra @stream
@below10:
  at $EA63
  cmp #$0A
  bmi @below0a
  at $EA67
  lda #$40
  tsb $11
  lda #$80
  tsb $11
  bra @stream
@below0a:
  at $EA71
  lda #$40
  tsb $11
@stream:
  at $EA75
  lda $3A
  lsr a
  and #$07
  tax
  lda $F157,x
  ; two bytes here whose instructions the description does not give
  nop
  nop
  at $EA80
  jsl B04_ANIM
  at $EA84
  rts

; ==== table T1 slot 1 ====

; ---- $EA85: root ----
  at $EA85
Root1:
  ldx $01
  at $EA87
  jmp ($EA8A,x)
  at $EA8A
  .word Init1, Active1, End1, Wait1, Back1, Shared1

; ---- $EA96: state 0 ----
  at $EA96
Init1:
  rep #$20
  .a16
  lda #$D133
  sta $20
  ldy $1E
  lda $D13D,y
  sta $1A
  lda $D13F,y
  sta $1C
  sep #$20
  .a8
  lda #$40
  sta $1E
  lda #$00
  sta $1F
  sta $30
  lda #$02
  sta $28
  lda #$04
  sta $12
  lda #$02
  sta $26
  lda #$01
  sta $27
  lda #$0B
  at $EAC7
  jsl B04_ANIM
  at $EACB
  lda #$02
  sta $01
  at $EACF
  rtl

; ---- $EAD0: state 6 ----
  at $EAD0
Wait1:
  lda $33
  bmi @mode
  at $EAD4
  dec $30
  bne Active1
@mode:
  at $EAD8
  jml B02_MODE

; ---- $EADC: state 8 ----
  at $EADC
Back1:
  lda #$02
  sta $01
  at $EAE0
  bra Active1

; ---- $EAE2: state $0A ----
  at $EAE2
Shared1:
  jml B02_SHARED

; ---- $EAE6: state 2 ----
  at $EAE6
Active1:
  jsl B02_WIDE
  at $EAEA
  bcs @outside
  at $EAEC
  jsl B02_STEP_ACC
  at $EAF0
  jsl B04_TERRAIN
  at $EAF4
  lda $2B
  and #$0F
  bne @hit
  at $EAFA
  jsl B04_SHOT
  at $EAFE
  bne @hit
  at $EB00
  jsl B04_CONTACT
  at $EB04
  bne @hit
  at $EB06
  jml B02_ONSCREEN
@hit:
  at $EB0A
  stz $02
  bra @end
@outside:
  at $EB0E
  lda #$04
  sta $02
@end:
  at $EB12
  lda #$04
  sta $01
  at $EB16
  rtl

; ---- $EB17: state 4 ----
  at $EB17
End1:
  lda $02
  bne @delete
  at $EB1B
  jsl B04_EFFECT
  at $EB1F
  inc $02
  at $EB21
  rtl
@delete:
  at $EB22
  jml B02_DELETE

; ==== table T1 slot 2 ====

; ---- $EB26: root ----
  at $EB26
Root2:
  sep #$30
  ldx $01
  at $EB2A
  jsr ($EB2E,x)
  at $EB2D
  rtl
  at $EB2E
  .word Init2, Active2, End2, Wait2, Back2, Shared2

; ---- $EB3A: state 0 ----
  at $EB3A
Init2:
  lda #$06
  sta $12
  lda #$0C
  sta $27
  stz $26
  lda #$03
  sta $28
  lda #$01
  sta $2F
  lda $11
  sta $10
  stz $30
  lda #$01
  at $EB54
  jsl B04_ANIM
  at $EB58
  rep #$20
  .a16
  stz $1C
  stz $1A
  stz $1E
  lda #$D14D
  sta $20
  sep #$20
  .a8
  lda #$02
  sta $01
  stz $02
  stz $03
  at $EB6F
  rts

; ---- $EB70: state 6 ----
  at $EB70
Wait2:
  lda $33
  bmi @mode
  at $EB74
  dec $30
  bne Active2
@mode:
  at $EB78
  jsl B02_MODE
  at $EB7C
  rts

; ---- $EB7D: state 8 ----
  at $EB7D
Back2:
  lda #$02
  sta $01
  bra Active2

; ---- $EB83: state $0A ----
  at $EB83
Shared2:
  rep #$10
  .i16
  ldx $3E
  lda a:$0001,x
  sep #$10
  .i8
  cmp #$04
  beq Quit2
  at $EB90
  jsl B02_SHARED
  at $EB94
  rts

; ---- $EB95: state 2 ----
  at $EB95
Active2:
  lda $10
  sta $11
  at $EB99
  jsl B04_ANIM_STEP
  at $EB9D
  jsl B02_WIDE
  at $EBA1
  bcs Quit2
  at $EBA3
  rep #$10
  .i16
  ldx $3E
  lda a:$0001,x
  sep #$10
  .i8
  cmp #$04
  beq Quit2
  at $EBB0
  jsl B04_SHOT
  at $EBB4
  beq @screen
  at $EBB6
  bmi Spent2
  at $EBB8
  lda #$0E
  trb $11
@screen:
  at $EBBC
  jsl B02_ONSCREEN
  at $EBC0
  lda $0E
  bne Done2
Quit2:
  at $EBC4
  lda #$04
  sta $01
  sta $02
  at $EBCA
  rts
Spent2:
  at $EBCB
  lda #$04
  sta $01
  stz $02
Done2:
  at $EBD1
  rts

; ---- $EBD2: state 4 ----
  at $EBD2
End2:
  lda $02
  bne @delete
  at $EBD6
  inc $02
  lda #$02
  sta a:$0000
  lda #$2B
  sta a:$0001
  lda #$08
  at $EBE4
  jsl B02_CREATE
  at $EBE8
  lda #$09
  jsl B02_CREATE
  at $EBEE
  jsl B04_EFFECT
  at $EBF2
  bra @done
@delete:
  at $EBF4
  jsl B02_DELETE
@done:
  at $EBF8
  rts

  pad_to $EC0A

; ==== table T1 slot 3 ====

; ---- $EC0A: root ----
  at $EC0A
Root3:
  sep #$30
  ldx $01
  at $EC0E
  jsr ($EC12,x)
  at $EC11
  rtl
  at $EC12
  .word Init3, Active3, End3s, Wait3, Back3, Shared3

; ---- $EC1E: state 0 ----
  at $EC1E
Init3:
  lda #$06
  sta $12
  lda #$03
  sta $26
  lda #$01
  sta $27
  sta $30
  lda #$02
  sta $3A
  lda #$03
  at $EC32
  jsl B04_ANIM
  at $EC36
  stz $1C
  stz $1D
  stz $1A
  stz $1B
  stz $1E
  stz $1F
  lda #$02
  sta $01
  stz $02
  stz $03
  lda $0B
  bmi @b
  at $EC4E
  lda #$07
  sta $39
  rep #$20
  .a16
  lda #$D17D
  sta $20
  sep #$20
  .a8
  bra @done
@b:
  at $EC5D
  jsr StartB
@done:
  at $EC60
  rts

; ---- $EC61: state 6 ----
  at $EC61
Wait3:
  lda $33
  bmi @mode
  at $EC65
  dec $30
  bne Active3
@mode:
  at $EC69
  jsl B02_MODE
  at $EC6D
  rts

; ---- $EC6E: state 8 ----
  at $EC6E
Back3:
  lda #$02
  sta $01
  bra Active3

; ---- $EC74: state $0A ----
  at $EC74
Shared3:
  jsl B02_SHARED
  at $EC78
  rts

; ---- $EC79: state 2 ----
  at $EC79
Active3:
  ldx $02
  at $EC7B
  jsr ($ECAC,x)
  at $EC7E
  rep #$10
  .i16
  ldx $3E
  at $EC82
  jsr Follow
  at $EC85
  lda a:$0001,x
  cmp #$04
  beq @leave
  at $EC8C
  lda a:$000E,x
  beq @leave
  at $EC91
  jsl B04_ANIM_STEP
  at $EC95
  jsl B02_WIDE
  at $EC99
  bcs @leave
  at $EC9B
  jsl B04_CONTACT
  at $EC9F
  jsl B02_ONSCREEN
  at $ECA3
  bra @out
@leave:
  at $ECA5
  lda #$04
  sta $01
@out:
  at $ECA9
  sep #$10
  .i8
  at $ECAB
  rts
  at $ECAC
  .word SubA, SubB

; ---- $ECB0: variant A ----
  at $ECB0
SubA:
  jsr LinkedSub
  at $ECB3
  dec $39
  bne @done
  at $ECB7
  lda #$04
  sta $01
@done:
  at $ECBB
  rts

; ---- $ECBC: variant B ----
  at $ECBC
SubB:
  rep #$10
  .i16
  ldx $3E
  lda a:$0011,x
  cmp $38
  beq @same
  at $ECC7
  sta $38
  lda $11
  eor #$40
  sta $11
@same:
  at $ECCF
  sep #$10
  .i8
  at $ECD1
  jsr StepCount
  at $ECD4
  rts

; ---- $ECD5: state 4 ----
  at $ECD5
End3s:
  jsl B02_DELETE
  at $ECD9
  rts

; ---- $ECDA: start of variant B ----
  at $ECDA
StartB:
  php
  sep #$20
  lda #$05
  sta $39
  lda $0B
  and #$01
  beq @flip
  at $ECE7
  lda $11
  eor #$80
  sta $11
@flip:
  at $ECED
  rep #$10
  .i16
  ldx $3E
  lda a:$0011,x
  eor #$40
  sta $38
  sep #$10
  .i8
  at $ECFA
  jsr Restart
  at $ECFD
  lda #$02
  sta $02
  plp
  rts

; ---- $ED03: the linked record's sub-state 4 or more ends this one ----
  at $ED03
LinkedSub:
  php
  sep #$20
  rep #$10
  .i16
  ldx $3E
  lda a:$0002,x
  cmp #$04
  bcc @done
  at $ED11
  lda #$04
  sta $01
@done:
  at $ED15
  plp
  .i8
  rts

; ---- $ED17: animation step counter ----
  at $ED17
StepCount:
  php
  sep #$20
  dec $39
  bne @done
  at $ED1E
  lda #$06
  sta $39
  lda $3A
  cmp #$03
  bpl @wrap
  at $ED28
  inc $3A
  bra @restart
@wrap:
  at $ED2C
  stz $3A
@restart:
  at $ED2E
  jsr Restart
@done:
  at $ED31
  plp
  rts

; ---- $ED33: restart the animation and load the collision set ----
  at $ED33
Restart:
  php
  sep #$30
  ldx $3A
  lda $D187,x
  at $ED3B
  jsl B04_ANIM
  at $ED3F
  rep #$20
  .a16
  lda $0B
  and #$00FF
  asl a
  tax
  lda $D157,x
  sta $20
  plp
  .a8
  rts

; ---- $ED4F: the linked record's next position ----
  at $ED4F
  .i16
Follow:
  php
  rep #$30
  .a16
  lda a:$0004,x
  adc a:$001A,x
  sta $04
  sep #$20
  .a8
  lda #$00
  bit a:$001B,x
  bpl @xhigh
  at $ED63
  dec a
@xhigh:
  at $ED64
  adc a:$0006,x
  sta $06
  rep #$20
  .a16
  sec
  lda a:$0007,x
  sbc a:$001C,x
  sta $07
  sep #$20
  .a8
  stz a:$0000
  bit a:$001D,x
  bpl @yhigh
  at $ED7E
  dec a:$0000
@yhigh:
  at $ED81
  lda a:$0009,x
  sbc a:$0000
  sta $09
  plp
  rts

; ==== table T1 slot 4 ====

; ---- $ED8B: root ----
  at $ED8B
  .i8
Root4:
  sep #$30
  ldx $01
  at $ED8F
  jsr ($ED93,x)
  at $ED92
  rtl
  at $ED93
  .word Init4, Active4, End4, Again4, Again4, Again4

; ---- $ED9F: state 0 ----
  at $ED9F
Init4:
  lda #$02
  sta $12
  lda #$03
  sta $26
  lda #$20
  sta $27
  stz $30
  lda #$01
  sta $28
  lda $11
  sta $10
  bit #$40
  beq @link
  at $EDB9
  inc $0B
  inc $0B
@link:
  at $EDBD
  rep #$10
  .i16
  ldx $35
  lda a:$0026,x
  cmp #$02
  beq @anim
  at $EDC8
  inc $26
@anim:
  at $EDCA
  lda #$03
  at $EDCC
  jsl B04_ANIM
  at $EDD0
  rep #$20
  .a16
  lda $05
  sta $38
  stz $1C
  stz $1A
  stz $1E
  lda #$D18B
  sta $20
  sep #$30
  .a8
  .i8
  lda #$02
  sta $01
  stz $02
  stz $03
  at $EDEB
  rts

; ---- $EDEC: states 6, 8 and $0A; $EDF0: state 2 ----
  at $EDEC
Again4:
  lda #$02
  sta $01
  at $EDF0
Active4:
  lda $10
  sta $11
  ldx $02
  at $EDF6
  jsr ($EE2F,x)
  at $EDF9
  jsl B04_ANIM_STEP
  at $EDFD
  jsl B02_WIDE
  at $EE01
  bcs @leave
  at $EE03
  lda $02
  bne @contact
  at $EE07
  jsl B04_SHOT
  at $EE0B
  beq @contact
  at $EE0D
  lda #$20
  sta $27
@contact:
  at $EE11
  jsl B04_CONTACT
  at $EE15
  jsl B02_ONSCREEN
  at $EE19
  lda $0E
  beq @leave
  at $EE1D
  rep #$10
  .i16
  ldx $35
  lda a:$0001,x
  sep #$10
  .i8
  cmp #$04
  bcc @done
@leave:
  at $EE2A
  lda #$04
  sta $01
@done:
  at $EE2E
  rts
  at $EE2F
  .word Attached, Outward, Pause, Return

; ---- $EE37: sub-state 0, attached ----
  at $EE37
Attached:
  jsr FollowLink
  at $EE3A
  lda $0F
  bpl @done
  at $EE3E
  jsr ReleaseOffset
  at $EE41
  jsr ReleaseSpeed
  at $EE44
  lda #$04
  at $EE46
  jsl B04_ANIM
  at $EE4A
  lda #$01
  sta $30
  lda #$43
  sta $3A
  lda #$02
  sta $02
@done:
  at $EE56
  rts

; ---- $EE57: sub-state 2, outward leg ----
  at $EE57
Outward:
  jsl B02_STEP_XY
  at $EE5B
  dec $3A
  bne @done
  at $EE5F
  lda #$30
  sta $3A
  lda #$04
  sta $02
@done:
  at $EE67
  rts

; ---- $EE68: sub-state 4, pause and reverse ----
  at $EE68
Pause:
  dec $3A
  bne @done
  at $EE6C
  rep #$20
  .a16
  lda $1C
  eor #$FFFF
  inc a
  sta $1C
  lda $1A
  eor #$FFFF
  inc a
  sta $1A
  sep #$20
  .a8
  lda #$06
  sta $02
@done:
  at $EE84
  rts

; ---- $EE85: sub-state 6, return leg and end test ----
  at $EE85
Return:
  jsl B02_STEP_XY
  at $EE89
  rep #$20
  .a16
  lda $05
  cmp $38
  sep #$20
  .a8
  php
  lda $11
  bit #$40
  bne @left
  at $EE98
  plp
  bcc @done
  at $EE9B
  bra @end
@left:
  at $EE9D
  plp
  bcs @done
@end:
  at $EEA0
  lda #$04
  sta $01
@done:
  at $EEA4
  rts

; ---- $EEA5: state 4 ----
  at $EEA5
End4:
  jsl B02_DELETE
  at $EEA9
  rts

; ---- $EEAA: X and Y words of the linked record ----
  at $EEAA
FollowLink:
  php
  rep #$30
  .a16
  .i16
  ldx $35
  lda a:$0008,x
  sta $08
  lda a:$0005,x
  sta $05
  plp
  .a8
  .i8
  at $EEBA
  rts

; ---- $EEBB: release offset by the sub-type ----
  at $EEBB
ReleaseOffset:
  php
  sep #$30
  lda $0B
  asl a
  asl a
  tax
  rep #$21
  .a16
  lda $05
  adc $D1A3,x
  sta $05
  inx
  inx
  lda $08
  adc $D1A3,x
  sta $08
  lda #$D195
  sta $20
  plp
  .a8
  at $EEDB
  rts

; ---- $EEDC: release speeds by the sub-type ----
  at $EEDC
ReleaseSpeed:
  php
  sep #$30
  ldx $0B
  lda $D19F,x
  asl a
  asl a
  tax
  rep #$20
  .a16
  lda $E20E,x
  sta $1A
  lda $E210,x
  sta $1C
  plp
  .a8
  at $EEF4
  rts

; ==== table T1 slot 7 ====

; ---- $EEF5: root ----
  at $EEF5
Root7:
  sep #$30
  ldx $01
  at $EEF9
  jsr ($EEFD,x)
  at $EEFC
  rtl
  at $EEFD
  .word Init7, Active7, $F004, Wait7, Back7, Shared7

; ---- $EF09: state 0 ----
  at $EF09
Init7:
  lda #$06
  sta $12
  stz $30
  lda #$03
  sta $28
  lda #$06
  sta $27
  lda #$03
  sta $26
  lda #$78
  sta $38
  lda #$01
  sta $2F
  lda $11
  sta $10
  lda #$02
  at $EF29
  jsl B04_ANIM
  at $EF2D
  rep #$20
  .a16
  lda #$FF00
  sta $1C
  stz $1A
  stz $1E
  lda #$D1EF
  sta $20
  sep #$20
  .a8
  lda #$02
  sta $01
  stz $02
  at $EF45
  rts

; ---- $EF46: state 6 ----
  at $EF46
Wait7:
  lda $33
  bmi @mode
  at $EF4A
  dec $30
  bne Active7
@mode:
  at $EF4E
  jsl B02_MODE
  at $EF52
  rts

; ---- $EF53: state 8 ----
  at $EF53
Back7:
  lda #$02
  sta $01
  at $EF57
  bra Active7

; ---- $EF59: state $0A ----
  at $EF59
Shared7:
  jsl B02_SHARED
  at $EF5D
  rts

; ---- $EF5E: state 2 ----
  at $EF5E
Active7:
  lda $10
  sta $11
  ldx $02
  at $EF64
  jsr ($EF9A,x)
  at $EF67
  jsl B04_ANIM_STEP
  at $EF6B
  jsl B02_WIDE
  at $EF6F
  bcs @quit
  at $EF71
  jsl B04_SHOT
  at $EF75
  beq @contact
  at $EF77
  bmi @spent
  at $EF79
  lda #$0E
  trb $11
@contact:
  at $EF7D
  jsl B04_CONTACT
  at $EF81
  bne @spent
  at $EF83
  jsl B02_ONSCREEN
  at $EF87
  lda $0E
  bne @done
@quit:
  at $EF8B
  lda #$04
  sta $01
  sta $02
  at $EF91
  bra @done
@spent:
  at $EF93
  lda #$04
  sta $01
  stz $02
@done:
  at $EF99
  rts
  at $EF9A
  .word Descend, Level

; ---- $EF9E: sub-state 0, descent ----
  at $EF9E
Descend:
  rep #$20
  .a16
  lda $0B
  and #$0080
  beq @flight
  at $EFA7
  jsl B02_STEP_XY
  at $EFAB
  jsr $F015
  at $EFAE
  lda $35
  and #$00FF
  bne @offset
  at $EFB5
  lda $08
  cmp $09E0
  bcc @keep
  at $EFBC
  bra @flight
@offset:
  at $EFBE
  lda $08
  clc
  adc #$0018
  cmp $09E0
  bcc @keep
  at $EFC9
  lda #$FDC0
  sta $1A
  at $EFCE
  bra @level
@flight:
  at $EFD0
  lda #$FDA0
  sta $1A
@level:
  at $EFD5
  stz $1C
  sep #$20
  .a8
  lda #$02
  sta $02
  lda $11
  bit #$40
  beq @keep
  at $EFE3
  rep #$20
  .a16
  lda $1A
  eor #$FFFF
  inc a
  sta $1A
@keep:
  at $EFED
  sep #$20
  .a8
  at $EFEF
  rts

; ---- $EFF0: sub-state 2, level flight ----
  at $EFF0
Level:
  dec $38
  beq @end
  at $EFF4
  jsl B02_STEP_XY
  at $EFF8
  jsr $F015
  at $EFFB
  bra @done
@end:
  at $EFFD
  lda #$04
  sta $01
  stz $02
@done:
  at $F003
  rts
