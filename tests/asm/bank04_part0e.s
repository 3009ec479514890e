; Bank $04 $F000-$F7FF as the game runs it: the leave state and terrain check of the
; slot-7 object, the roots and the states 6, 8 and $0A of the handlers of slots 8, 9
; and 10, the jump-form root of slot 11, and the surface crawler's initialisation,
; main state, removal, free flight, twin, attachment, probes, launch delay, life timer,
; top-of-view check and crawl speed. The routines given only by what they do are not
; here (their addresses stay $DB, STP): the tests put stand-ins there.

.p816
.smart -

.segment "CODE"
.org $8000

B02_D636 = $02D636              ; on-screen test
B02_D78E = $02D78E              ; motion step by both speeds
B02_D8DE = $02D8DE              ; free record of the third part of the main list
B02_D933 = $02D933              ; delete the record
B02_DB3F = $02DB3F              ; interaction dispatcher
B02_DDF6 = $02DDF6              ; per-frame hit routine
B04_B94A = $04B94A              ; advance the animation
B04_B967 = $04B967              ; start an animation stream
B04_BE4F = $04BE4F              ; terrain probe
B04_C0F7 = $04C0F7              ; terrain collision
B04_CB31 = $04CB31              ; contact check
B04_D308 = $04D308              ; direction to the player
B04_D6E0 = $04D6E0              ; standard effect

; routines of this window given by their effects, and of the next window
S8_INIT = $F040
S8_MAIN = $F0F2
S8_LEAVE = $F1E3
CR_FLOOR = $F304
CR_WALL = $F388
S10_INIT = $F63D
S10_MAIN = $F6D5
S10_LEAVE = $F75B
S11_INIT = $F7DB
S11_MAIN = $F834
S11_LEAVE = $F89B
S11_STATE6 = $F818
S11_STATE8 = $F828
S11_STATE10 = $F830

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $F004

; ==== The slot-7 object: leave state and terrain check ====

; ---- $F004: state 4, the effect on the first frame, delete on the next ----
  at $F004
  .a8
  .i8
Leave7:
  lda $02
  bne @delete
  at $F008
  jsl B04_D6E0
  at $F00C
  inc $02
  bra @out
@delete:
  at $F010
  jsl B02_D933
@out:
  at $F014
  rts

; ---- $F015: terrain check; contact sets state 4 with sub-state 0 ----
  at $F015
Terrain7:
  php
  at $F016
  sep #$20
  at $F018
  jsl B04_C0F7
  at $F01C
  lda $2B
  bit #$0C
  bne @hit
  at $F022
  bit #$03
  beq @out
@hit:
  at $F026
  lda #$04
  sta $01
  stz $02
@out:
  at $F02C
  plp
  at $F02D
  rts

; ==== Slot 8 ====

  at $F02E
Root8:
  ldx $01
  at $F030
  jsr ($F034,x)
  at $F033
  rtl
  at $F034
  .word S8_INIT, S8_MAIN, S8_LEAVE, State6_8, State8_8, State10_8

  pad_to $F0C0

; ---- $F0C0: state 6 ----
  at $F0C0
State6_8:
  lda $33
  bmi @interact
  at $F0C4
  dec $30
  bne S8_MAIN
@interact:
  at $F0C8
  jsl B02_DB3F
  at $F0CC
  rts

; ---- $F0CD: state 8 ----
  at $F0CD
State8_8:
  lda #$02
  sta $01
  bra S8_MAIN

; ---- $F0D3: state $0A ----
  at $F0D3
State10_8:
  lda $10
  tsb $11
  at $F0D7
  lda $3D
  bne @hits
  at $F0DB
  lda #$04
  sta $01
@hits:
  at $F0DF
  jsl B02_DDF6
  at $F0E3
  lda $01
  cmp #$04
  bne @out
  at $F0E9
  stz $02
  lda #$30
  sta $36
  stz $3D
@out:
  at $F0F1
  rts

  pad_to $F242

; ==== Slot 9: the surface crawler ====

  at $F242
Root9:
  ldx $01
  at $F244
  jsr ($F248,x)
  at $F247
  rtl
  at $F248
  .word CrInit, CrMain, CrRemove, State6_9, State8_9, State10_9

; ---- $F254: state 0 ----
  at $F254
CrInit:
  lda #$02
  sta $01
  stz $1F
  stz $1E
  stz $2F
  at $F25E
  ldx $0B
  at $F260
  jsr ($F264,x)
  at $F263
  rts
  at $F264
  .word CrSetup

; ---- $F266: initialisation of sub-type 0 ----
  at $F266
CrSetup:
  lda #$04
  sta $12
  lda #$02
  sta $26
  lda #$03
  sta $27
  stz $30
  lda #$01
  sta $28
  lda $38
  bne @common
  lda #$1E
  sta $37
  stz $34
  stz $38
  lda #$06
  sta $02
  stz $1F
  stz $1E
@common:
  rep #$20
  .a16
  lda #$D211
  sta $20
  sep #$20
  .a8
  lda #$07
  at $F297
  jsl B04_B967
  at $F29B
  rts

; ---- $F29C, $F2A9, $F2AF: states 6, 8 and $0A ----
  at $F29C
State6_9:
  lda $33
  bmi @interact
  at $F2A0
  dec $30
  bne CrMain
@interact:
  at $F2A4
  jsl B02_DB3F
  at $F2A8
  rts
  at $F2A9
State8_9:
  lda #$02
  sta $01
  bra CrMain
  at $F2AF
State10_9:
  jsl B02_DDF6
  at $F2B3
  rts

; ---- $F2B4: state 2, the main state ----
  at $F2B4
CrMain:
  ldx $02
  at $F2B6
  jsr ($F2DA,x)
  at $F2B9
  jsl B04_B94A
  at $F2BD
  jsl B04_CB31
  at $F2C1
  jsr CrLife
  at $F2C4
  lda $37
  beq @over
  jsr CrTop
  rts
@over:
  lda #$04
  sta $01
  stz $02
  rts

  pad_to $F2DA
  at $F2DA
  .word CrFlight, CR_FLOOR, CR_WALL, CrLaunch

; ---- $F2E2: state 4, removal ----
  at $F2E2
CrRemove:
  lda $02
  bne @delete
@delete:
  at $F2E6
  jsl B02_D933
  at $F2EA
  rts

; ---- $F2EB: sub-state 0, free flight ----
  at $F2EB
CrFlight:
  jsl B02_D78E
  at $F2EF
  jsl B04_C0F7
  at $F2F3
  lda $2B
  beq @out
  at $F2F7
  jsr CrAttach
  at $F2FA
  lda $38
  bne @out
  at $F2FE
  jsr CrTwin
  at $F301
  inc $38
@out:
  at $F303
  rts

  pad_to $F40F

; ---- $F40F: sub-state 6, launch delay ----
  at $F40F
CrLaunch:
  rep #$10
  .i16
  ldx $3E
  lda a:$0000,x
  beq @gone
  lda a:$0001,x
  cmp #$04
  beq @gone
  sep #$10
  .i8
  dec $37
  bne @out
  lda #$78
  sta $37
  stz $02
  at $F42B
  jsl B04_D308
  at $F42F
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
@out:
  rts
@gone:
  sep #$10
  .i8
  lda #$30
  sta $37
  lda #$04
  sta $01
  sta $02
  rts

; ---- $F44E: create the twin ----
  at $F44E
CrTwin:
  rep #$10
  .i16
  at $F450
  jsl B02_D8DE
  at $F454
  bne @none
  inc a:$0000,x
  lda #$0A
  sta a:$000A,x
  lda $18
  sta a:$0018,x
  lda $16
  sta a:$0016,x
  lda $11
  sta a:$0011,x
  stz a:$000B,x
  lda $37
  sta a:$0037,x
  lda $02
  sta a:$0002,x
  lda #$01
  sta a:$0038,x
  lda $34
  sta a:$0034,x
  rep #$20
  .a16
  lda $05
  sta a:$0022,x
  sta a:$0005,x
  lda $08
  sta a:$0024,x
  sta a:$0008,x
  lda $1C
  eor #$FFFF
  inc a
  sta a:$001C,x
  lda $1A
  eor #$FFFF
  inc a
  sta a:$001A,x
  phd
  txa
  tcd
  sep #$30
  .a8
  .i8
  lda #$07
  at $F4AF
  jsl B04_B967
  at $F4B3
  jsl B02_D636
  at $F4B7
  pld
@none:
  at $F4B8
  sep #$10
  .i8
  rts

; ---- $F4BB: attach to the terrain touched ----
  at $F4BB
CrAttach:
  sep #$20
  .a8
  stz $34
  lda $2B
  bit #$03
  beq @level
  rep #$20
  .a16
  lda $05
  sta $22
  lda $2B
  bit #$0002
  beq @right
  lda $05
  dec a
  sta $05
  lda #$0002
  bra @wallside
@right:
  lda $05
  inc a
  sta $05
  lda #$0001
@wallside:
  sep #$20
  .a8
  tsb $34
  jsl B04_C0F7
  rep #$20
  .a16
  lda $1C
  bmi @down
  lda #$0200
  bra @yspeed
@down:
  lda #$FE00
@yspeed:
  sta $1C
  stz $1A
  sep #$20
  .a8
  lda #$04
  sta $02
  rts
@level:
  rep #$20
  .a16
  lda $08
  sta $24
  lda $2B
  bit #$0004
  beq @above
  lda $08
  inc a
  sta $08
  lda #$0004
  bra @levelside
@above:
  lda $08
  dec a
  sta $08
  lda #$0008
@levelside:
  sep #$20
  .a8
  tsb $34
  jsl B04_C0F7
  rep #$20
  .a16
  lda $1A
  bmi @leftward
  lda #$0200
  bra @xspeed
@leftward:
  lda #$FE00
@xspeed:
  sta $1A
  stz $1C
  sep #$20
  .a8
  lda #$02
  sta $02
  rts

; ---- $F545-$F597: the probe family; carry when the attribute is $33 or more ----
  at $F545
Probe1:
  sep #$20
  lda #$0E
  sta $29
  lda #$08
  sta $2A
  at $F54F
  jsl B04_BE4F
  at $F553
  cmp #$33
  rts

  at $F556
Probe2:
  sep #$20
  lda #$F2
  sta $29
  lda #$08
  sta $2A
  at $F560
  jsl B04_BE4F
  at $F564
  cmp #$33
  rts

  at $F567
Probe3:
  sep #$20
  lda $2A
  eor #$FF
  inc a
  sta $2A
  at $F570
  jsl B04_BE4F
  at $F574
  cmp #$33
  rts

  at $F577
Probe4:
  sep #$20
  lda #$F2
  sta $2A
  lda #$08
  sta $29
  at $F581
  jsl B04_BE4F
  at $F585
  cmp #$33
  rts

  at $F588
Probe5:
  sep #$20
  lda $29
  eor #$FF
  dec a
  sta $29
  at $F591
  jsl B04_BE4F
  at $F595
  cmp #$33
  rts

  pad_to $F5AE

; ---- $F5AE: life timer and on-screen test ----
  at $F5AE
CrLife:
  sep #$20
  lda $02
  cmp #$06
  beq @test
  dec $37
  lda $37
  cmp #$30
  bpl @test
  cmp #$20
  bmi @late
  pha
  ldy #$00
  jsr CrSpeed
  pla
  and #$01
  bne @out
  bra @test
@late:
  cmp #$10
  bmi @last
  pha
  ldy #$04
  jsr CrSpeed
  pla
  and #$03
  bne @out
  bra @test
@last:
  pha
  ldy #$08
  jsr CrSpeed
  pla
  and #$07
  bne @out
@test:
  at $F5EB
  jsl B02_D636
@out:
  at $F5EF
  rts

; ---- $F5F0: top-of-view check ----
  at $F5F0
CrTop:
  rep #$20
  .a16
  lda $08
  sec
  sbc $1E60
  cmp #$0008
  sep #$20
  .a8
  bpl @out
  lda #$04
  sta $01
  sta $02
@out:
  rts

; ---- $F606: crawl speed from the table by Y ----
  at $F606
CrSpeed:
  lda $02
  beq @out
  rep #$20
  .a16
  lda $1A
  bmi @xneg
  lda $D225,y
  bra @x
@xneg:
  lda $D227,y
@x:
  sta $1A
  lda $1C
  bmi @yneg
  lda $D225,y
  bra @y
@yneg:
  lda $D227,y
@y:
  sta $1C
  sep #$20
  .a8
@out:
  rts

; ==== Slot 10 ====

  at $F62B
Root10:
  ldx $01
  at $F62D
  jsr ($F631,x)
  at $F630
  rtl
  at $F631
  .word S10_INIT, S10_MAIN, S10_LEAVE, State6_10, State8_10, State10_10

  pad_to $F6BD

  at $F6BD
State6_10:
  lda $33
  bmi @interact
  at $F6C1
  dec $30
  bne S10_MAIN
@interact:
  at $F6C5
  jsl B02_DB3F
  at $F6C9
  rts
  at $F6CA
State8_10:
  lda #$02
  sta $01
  bra S10_MAIN
  at $F6D0
State10_10:
  jsl B02_DDF6
  at $F6D4
  rts

  pad_to $F7CA

; ==== Slot 11: the jump-form root ====

  at $F7CA
Root11:
  ldx $01
  at $F7CC
  jmp ($F7CF,x)
  at $F7CF
  .word S11_INIT, S11_MAIN, S11_LEAVE, S11_STATE6, S11_STATE8, S11_STATE10
  at $F7DB

  pad_to $10000
