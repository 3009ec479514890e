; Bank $04 $A800-$B7FF as the player object runs it: the stage-event check and its far
; entry, the state setters, the repeat detector and the clearance tests, the idle refill,
; the mode machine, the hold-stage machine with its stages and per-frame checks, the colour
; flasher, the speed setters, the selection change and its spawns, the colour set, the
; colour brighten step, the terrain probes and the spawners of small objects. The three
; state setters of $A79A-$A7C2 that the repeat detector and its twin jump to stand here
; too, and the closing code of $B7C5 past $B800. Code that is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B01_SOUND       = $01802B       ; queue sound request A
B01_COLOURS     = $01804A       ; colour list Y of the directory from base colour X
B01_PLAYER_LIST = $01805B       ; colour list Y of the directory
B01_CHECK       = $01B163       ; end-of-hold check of a spawn that is not the first
B00_TRANSFER    = $00872F       ; append the transfer-list entries of descriptor Y
B02_FIND_SMALL  = $02D859       ; free record of the small object list: Z set, X = record
B02_FIND_0B48   = $02D873       ; free record of object list 0B48: Z set, X = record
B02_FIND_MAIN2  = $02D8C4       ; free record of the main list's second part: Z set, X = record
B04_TURN        = $A62A         ; +$69 by the held direction bits; Z set when neither
B04_TO_STATE0   = $A6EA         ; base state of the record at D
B04_TO_STATE8   = $A75B         ; state 8 with +$2F = 8
B04_SELECT_10   = $A7D0         ; sound request 3 and the appearance of selection $10
B04_SPAWN_12    = $A32F         ; spawn of the release code (state $12), kind A
B04_SPAWN_10    = $A407         ; spawn of the release code (state $10), kind A
B04_SET_STATE   = $B900         ; +$02 = A, +$03 = 0
B04_RANDOM      = $04BE35       ; random byte; the status comes back
B04_PROBE       = $04BE4F       ; terrain code at the point +$29/+$2A
B04_COLLIDE     = $04C0F7       ; terrain collision of the record at D
B04_BOX_PROBE   = $04C9E3       ; probe at the collision box: carry set when blocked
B04_SIDE_PROBE  = $04CA52       ; side probes: carry set on contact
B04_SPEED_CLASS = $04CAFB       ; speed class in A
B04_EVENT       = $04DC40       ; stage-event start: carry clear when started

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

; ---- $A79A, $A7A1, $A7BC: states $14, $54 and $68 ----
  pad_to $A79A
  at $A79A
  .a8
  .i8
SetState14:
  lda #$14
  sep #$30
  jmp B04_SET_STATE
  at $A7A1
SetState54:
  sep #$30
  lda #$54
  jmp B04_SET_STATE
  pad_to $A7BC
  at $A7BC
SetState68:
  sep #$30
  lda #$68
  jmp B04_SET_STATE

; ---- $A805: far entry of the stage-event check ----
  pad_to $A805
  at $A805
FarEvent:
  lda #$10
  tsb $1F5F
  phd
  pea $09D8
  pld
  inc $1F45
  inc $1F4F
  inc $7D
  at $A817
  jsr EventCheck
  at $A81A
  pld
  rtl

; ---- $A81C: stage-event check ----
  at $A81C
EventCheck:
  sep #$30
  lda $1FD1
  bit #$01
  beq @clear
  at $A825
  lda $1FE1
  bit #$02
  bne @clear
  at $A82C
  jsl B04_EVENT
  at $A830
  bcs @clear
  at $A832
  lda #$02
  tsb $1FE1
  lda #$78
  jmp B04_SET_STATE
@clear:
  at $A83C
  lda $1FAE
  cmp #$0B
  bne @zero
  at $A843
  lda $1F18
  cmp #$03
  beq @base
@zero:
  at $A84A
  stz $1F45
  stz $1F4F
  stz $7D
@base:
  at $A852
  jmp B04_TO_STATE0

  pad_to $A85C
  at $A85C
Return85C:
  rts

; ---- $A873-$A89D: the state setters $4A, $4C, $5C, $4E, $50, $5E ----
  pad_to $A873
  at $A873
SetState4A:
  sep #$30
  lda #$4A
  jmp B04_SET_STATE
  at $A87A
SetState4C:
  sep #$30
  lda #$4C
  jmp B04_SET_STATE
  at $A881
SetState5C:
  lda #$5C
  sep #$30
  jmp B04_SET_STATE
  at $A888
SetState4E:
  sep #$30
  lda #$4E
  jmp B04_SET_STATE
  at $A88F
SetState50:
  sep #$30
  lda #$50
  jmp B04_SET_STATE
  at $A896
SetState5E:
  sep #$30
  lda #$5E
  jmp B04_SET_STATE

; ---- $A8BA: state $2A ----
  pad_to $A8BA
  at $A8BA
SetState2A:
  sep #$30
  lda #$2A
  jmp B04_SET_STATE

; ---- $A8C8: repeat detector, dispatch on the phase +$54 ----
  pad_to $A8C8
  at $A8C8
Repeat:
  lda $1F36
  bne Return85C
  at $A8CD
  ldx $54
  at $A8CF
  jmp ($A8D2,x)
  at $A8D2
  .word RepeatWait, RepeatWindow

; ---- $A8D6: phase 0, open the window ----
  at $A8D6
RepeatWait:
  lda $3B
  and #$0B
  beq @done
  at $A8DC
  cmp #$08
  beq @keep
  at $A8E0
  and #$03
@keep:
  at $A8E2
  sta $53
  lda #$02
  sta $54
  lda #$0C
  sta $51
@done:
  at $A8EC
  rts

; ---- $A8ED: phase 2, window open ----
  at $A8ED
RepeatWindow:
  lda $53
  bit $3B
  beq @count
  at $A8F3
  lda $02
  cmp #$02
  beq @probe
  at $A8F9
  cmp #$08
  bne @tests
@probe:
  at $A8FD
  lda $2C
  bmi @countdown
  at $A901
  jsl B04_SIDE_PROBE
  at $A905
  bcc @tests
@countdown:
  at $A907
  lda #$0A
  sta $56
@tests:
  at $A90B
  jsr Clear1
  at $A90E
  bne @second
  at $A910
  lda $53
  and #$03
  beq @count
  at $A916
  jsr B04_TURN
  at $A919
  lda #$40
  trb $7E
  jmp SetState14
@second:
  at $A920
  jsr Clear2
  at $A923
  bne @count
  at $A925
  jsr B04_TURN
  at $A928
  lda #$40
  trb $7E
  lda $53
  bit #$08
  bne @to68
  at $A932
  jmp SetState54
@to68:
  at $A935
  jmp SetState68
@count:
  at $A938
  dec $51
  bne @done
  at $A93C
  stz $54
@done:
  at $A93E
  rts

; ---- $A93F: first clearance test ----
  at $A93F
Clear1:
  lda $02
  beq @probe
  at $A943
  cmp #$02
  beq @probe
  at $A947
  cmp #$04
  beq @probe
  at $A94B
  cmp #$0A
  beq @probe
@refused:
  at $A94F
  lda #$01
  rts
@probe:
  at $A952
  jsl B04_BOX_PROBE
  at $A956
  bcs @refused
  at $A958
  lda #$00
  rts

; ---- $A95B: second clearance test ----
  at $A95B
Clear2:
  lda $B6
  bne @refused
  at $A95F
  lda $1FD1
  bit #$08
  beq @refused
  at $A966
  lda $02
  cmp #$06
  beq @speed
  at $A96C
  cmp #$08
  beq @speed
@refused:
  at $A970
  lda #$01
  rts
@speed:
  at $A973
  rep #$20
  .a16
  lda $5C
  cmp #$0375
  sep #$20
  .a8
  bne @probe
  at $A97E
  lda $1FD7
  bit #$80
  beq @refused
  at $A985
  lda #$01
  trb $C2
  beq @refused
@probe:
  at $A98B
  jsl B04_BOX_PROBE
  at $A98F
  bcs @refused
  at $A991
  lda #$00
  at $A993
Return993:
  rts

; ---- $A994: trigger on bit 7 of +$3A ----
  at $A994
Trigger:
  lda $1F36
  bne Return993
  at $A999
  lda $3A
  bit #$80
  beq Return993
  at $A99F
  lda $02
  cmp #$02
  beq @probe
  at $A9A5
  cmp #$08
  beq @probe
  at $A9A9
  cmp #$10
  beq @probe
  at $A9AD
  cmp #$12
  bne @tests
@probe:
  at $A9B1
  lda $2C
  bmi @countdown
  at $A9B5
  jsl B04_SIDE_PROBE
  at $A9B9
  bcc @tests
@countdown:
  at $A9BB
  lda #$0A
  sta $56
@tests:
  at $A9BF
  jsr Clear1
  at $A9C2
  bne @second
  at $A9C4
  lda #$40
  tsb $7E
  jmp SetState14
@second:
  at $A9CB
  jsr Clear2
  at $A9CE
  bne Return993
  at $A9D0
  lda #$40
  tsb $7E
  lda $37
  bit #$08
  bne @to68
  at $A9DA
  jmp SetState54
@to68:
  at $A9DD
  jmp SetState68

; ---- $A9E0: idle refill timer ----
  at $A9E0
Refill:
  lda $B6
  bne @idle
  at $A9E4
  lda $1FD7
  bit #$10
  beq @idle
  at $A9EB
  lda $36
  ora $37
  bne @idle
  at $A9F1
  lda $02
  beq @run
@idle:
  at $A9F5
  stz $C1
  stz $BF
  stz $C0
  rts
@run:
  at $A9FC
  lda $C1
  bne @count
  at $AA00
  inc $C1
  rep #$20
  .a16
  lda #$0134
  sta $BF
@count:
  at $AA09
  rep #$20
  .a16
  at $AA0B
  dec $BF
  bne @end
  at $AA0F
  lda #$00B4
  sta $BF
  sep #$20
  .a8
  lda $27
  and #$7F
  cmp $1FD2
  bpl @counters
  at $AA1F
  inc $27
  bra @step
@counters:
  at $AA23
  ldx #$00
@next:
  at $AA25
  lda $1FB7,x
  bpl @skip
  at $AA2A
  cmp #$8E
  bcs @skip
  at $AA2E
  inc $1FB7,x
  bra @step
@skip:
  at $AA33
  inx
  cpx #$04
  bcc @next
  at $AA38
  bra @end
@step:
  at $AA3A
  lda #$16
  jsl B01_SOUND
  at $AA40
  jsr Spawn0B48Sub1
@end:
  at $AA43
  sep #$20
  .a8
  at $AA45
  rts

; ---- $AA46: mode dispatcher on +$BE ----
  at $AA46
Modes:
  lda $1FCC
  and #$3F
  bne @dispatch
  at $AA4D
  stz $BE
@dispatch:
  at $AA4F
  ldx $BE
  at $AA51
  jmp ($AA54,x)
  at $AA54
  .word Mode0, Mode2, Mode4, Mode6

; ---- $AA5C: mode 0, start or stop ----
  at $AA5C
Mode0:
  lda $02
  cmp #$2C
  beq Mode0Done
  at $AA62
  lda $33
  cmp #$12
  bne Mode0Done
  at $AA68
  lda $1FCC
  and #$7F
  cmp #$5C
  beq @start
  at $AA71
  lda #$20
  tsb $AC
  lda #$80
  trb $AC
  lda #$04
  trb $AC
  beq Mode0Done
  at $AA7F
  stz $8E
  stz $8F
  stz $B7
  stz $5B
  stz $5A
  stz $82
  jmp PlayerColours
@start:
  at $AA8E
  lda #$02
  sta $BE
StartSequence:
  at $AA92
  lda #$02
  tsb $AC
  lda #$04
  tsb $AC
  bne @spawned
  at $AA9C
  jsr Spawn0B48Sub0
@spawned:
  at $AA9F
  lda #$80
  tsb $AC
  stz $57
  lda #$04
  sta $5B
  sta $5A
  bit $1FB2
  bpl @four
  at $AAB0
  lda #$08
  bra @flash
@four:
  at $AAB4
  lda #$04
@flash:
  at $AAB6
  sta $82
  lda #$02
  jsl B01_SOUND
Mode0Done:
  at $AABE
  rts

; ---- $AABF: mode 2, the trigger ----
  at $AABF
Mode2:
  lda $6E
  bne @done
  at $AAC3
  lda $A3
  bmi @done
  at $AAC7
  lda $02
  cmp #$0E
  beq @done
  cmp #$4A
  beq @done
  cmp #$4E
  beq @done
  cmp #$4C
  beq @done
  cmp #$50
  beq @done
  cmp #$5C
  beq @done
  at $AAE1
  cmp #$5E
  beq @done
  at $AAE5
  ldx $7D
  beq @held
  at $AAE9
  lda #$20
  tsb $AC
  bra @done
@held:
  at $AAEF
  lda $37
  bit #$40
  beq @done
  at $AAF5
  lda #$01
  tsb $AC
  lda #$02
  sta $8E
  sta $8F
  bit $1FB2
  bpl @no_b7
  at $AB04
  sta $B7
  bra @classes
@no_b7:
  at $AB08
  stz $B7
@classes:
  at $AB0A
  jsr SetA
  at $AB0D
  bne @set_b
  at $AB0F
  bvc @to4A
  at $AB11
  lda #$08
  tsb $AC
  lda #$06
  sta $59
  lda #$08
  sta $A9
  stz $8E
  lda #$05
  jsl B01_SOUND
  at $AB25
  bra @mode4
@to4A:
  at $AB27
  stz $90
  jsr SetState4A
  at $AB2C
  bra @mode4
@set_b:
  at $AB2E
  jsr SetB
  at $AB31
  bne @done
  at $AB33
  stz $90
  jsr SetState4E
@mode4:
  at $AB38
  lda #$04
  sta $BE
@done:
  at $AB3C
  rts

; ---- $AB3D: mode 4, wait for the activity bytes ----
  at $AB3D
Mode4:
  lda $8E
  ora $8F
  ora $B7
  bne @done
  at $AB45
  lda #$02
  sta $BE
@done:
  at $AB49
  rts

; ---- $AB4A: mode 6, start again ----
  at $AB4A
Mode6:
  lda $02
  cmp #$22
  bne @go
  at $AB50
  rts
@go:
  at $AB51
  lda $8E
  beq @four
  at $AB55
  lda #$02
  bra @set
@four:
  at $AB59
  lda #$04
@set:
  at $AB5B
  sta $BE
  jmp StartSequence

; ---- $AB61: hold-stage dispatcher ----
  at $AB60
ReturnB60:
  rts
  at $AB61
Hold:
  jsr Trigger2
  at $AB64
  jsr EndCheck
  at $AB67
  jsr Flasher
  at $AB6A
  lda $7D
  bne ReturnB60
  at $AB6E
  lda $B6
  bne @cancel_tests
  at $AB72
  lda $1FB2
  bmi @cancel_tests
  at $AB77
  lda $1FD1
  bit #$02
  bne @cancel_tests
  at $AB7E
  lda $33
  bne @cancel
@cancel_tests:
  at $AB82
  lda $7C
  bne @cancel
  at $AB86
  lda $1F36
  beq @dispatch
@cancel:
  at $AB8B
  bit $87
  bvc @clear
  at $AB8F
  lda #$40
  trb $87
  lda #$03
  jsl B01_SOUND
@clear:
  at $AB99
  stz $58
  stz $5B
  stz $5A
  rts
@dispatch:
  at $ABA0
  lda $33
  cmp #$12
  beq ReturnB60
  at $ABA6
  lda $A3
  cmp #$8E
  beq ReturnB60
  at $ABAC
  lda $6E
  bne ReturnB60
  at $ABB0
  ldx $58
  at $ABB2
  jmp ($ABB5,x)
  at $ABB5
  .word Stage0, Stage2, Stage4, Stage6, Stage8, Stage10, Stage12

; ---- $ABC3: stage 0, arming ----
  at $ABC3
Stage0:
  lda #$40
  bit $37
  beq @done
  at $ABC9
  lda $8F
  ora $B7
  bne @done
  at $ABCF
  lda #$02
  sta $58
@done:
  at $ABD3
  stz $57
  rts

; ---- $ABD6: stage 2 (its end at $B691) ----
  at $ABD6
Stage2:
  lda $37
  bit #$40
  bne @held
  at $ABDC
  stz $58
  rts
@held:
  at $ABDF
  lda #$20
  tsb $AC
  inc $57
  lda $57
  cmp #$14
  bcc @done
  at $ABEB
  lda $8F
  ora $B7
  bne @stage
  at $ABF1
  lda #$04
  sta $5B
  sta $5A
  stz $82
@stage:
  at $ABF9
  lda #$04
  sta $58
  lda $87
  lsr a
  bcs @done
  at $AC02
  lda #$02
  jsl B01_SOUND
  at $AC08
  lda #$01
  tsb $A5
  jmp Stage2Spawn
@done:
  at $AC0F
  rts

; ---- $AC10: stage 4 ----
  at $AC10
Stage4:
  lda $37
  bit #$40
  bne @held
  at $AC16
  jsr HoldEnd
  at $AC19
  lda $8F
  bne @test
  at $AC1D
  stz $5B
  stz $5A
@test:
  at $AC21
  jsr StateTest
  at $AC24
  beq @stage0
  at $AC26
  lda #$02
  sta $59
  stz $A9
@stage0:
  at $AC2C
  stz $58
  rts
@held:
  at $AC2F
  lda #$20
  tsb $AC
  inc $57
  lda $57
  cmp #$50
  bcc @done
  at $AC3B
  lda #$02
  sta $5B
  sta $5A
  lda #$06
  sta $58
@done:
  at $AC45
  rts

; ---- $AC46: stage 6 ----
  at $AC46
Stage6:
  lda $37
  bit #$40
  bne @held
  at $AC4C
  jsr HoldEnd
  at $AC4F
  lda $8F
  bne @test
  at $AC53
  stz $5B
  stz $5A
@test:
  at $AC57
  jsr StateTest
  at $AC5A
  beq @stage0
  at $AC5C
  lda #$08
  sta $59
  stz $A9
  ldx $B6
  bne @stage0
  at $AC66
  lda $33
  bne @stage0
  at $AC6A
  lda $1FB2
  bpl @stage0
  at $AC6F
  lda $1FD1
  bit #$02
  bne @stage0
  at $AC76
  lda #$01
  sta $B7
  sta $5B
  sta $5A
  lda #$08
  sta $82
  lda #$0C
  sta $58
  rts
@stage0:
  at $AC87
  stz $58
  rts
@held:
  at $AC8A
  lda #$20
  tsb $AC
  inc $57
  lda $57
  cmp #$8C
  bcc @done
  at $AC96
  lda $B6
  bne @threshold
  at $AC9A
  lda $1FD1
  bit #$02
  beq @done
@threshold:
  at $ACA1
  lda #$08
  sta $58
  lda #$01
  sta $5B
  sta $5A
  lda #$0C
  sta $82
  lda #$01
  sta $8E
  sta $8F
  stz $B7
@done:
  at $ACB7
  rts

; ---- $ACB8: stage 8 ----
  at $ACB8
Stage8:
  lda $37
  bit #$40
  bne @held
  at $ACBE
  jsr HoldEnd
  at $ACC1
  jsr Release
  at $ACC4
  bne @done
  at $ACC6
  jsr SetA
  at $ACC9
  bne @set_b
  at $ACCB
  bvc @to4A
  at $ACCD
  lda $B6
  bne @table
  at $ACD1
  lda #$06
  sta $59
  bra @a9
@table:
  at $ACD7
  ldx $8F
  lda $B332,x
  sta $59
@a9:
  at $ACDE
  lda #$08
  sta $A9
  bra @clear8E
@to4A:
  at $ACE4
  jsr SetState4A
  at $ACE7
  bra @stage0
@set_b:
  at $ACE9
  jsr SetB
  at $ACEC
  bne @clear8E
  at $ACEE
  jsr SetState4E
  at $ACF1
  bra @stage0
@clear8E:
  at $ACF3
  stz $8E
@stage0:
  at $ACF5
  stz $58
  rts
@held:
  at $ACF8
  lda #$20
  tsb $AC
  inc $57
  lda $57
  cmp #$C8
  bcc @done
  at $AD04
  lda #$0A
  sta $58
  lda #$02
  sta $8E
  sta $8F
  lda $B6
  bne @b7
  at $AD12
  lda $33
  bne @done
  at $AD16
  lda $1FB2
  bpl @four
@b7:
  at $AD1B
  sta $B7
  lda #$08
  sta $82
  bra @done
@four:
  at $AD23
  lda #$04
  sta $82
@done:
  at $AD27
  rts

; ---- $AD28: stage 10 ----
  at $AD28
Stage10:
  lda #$C9
  sta $57
  lda $37
  bit #$40
  beq @released
  at $AD32
  lda #$20
  tsb $AC
  bra @done
@released:
  at $AD38
  jsr HoldEnd
  at $AD3B
  jsr Release
  at $AD3E
  bne @done
  at $AD40
  jsr SetA
  at $AD43
  bne @set_b
  at $AD45
  bvc @to4A
  at $AD47
  lda #$06
  sta $59
  lda #$08
  sta $A9
  bra @clear8E
@to4A:
  at $AD51
  jsr SetState4A
  at $AD54
  bra @stage
@set_b:
  at $AD56
  jsr SetB
  at $AD59
  bne @clear8E
  at $AD5B
  jsr SetState4E
  at $AD5E
  bra @stage
@clear8E:
  at $AD60
  stz $8E
@stage:
  at $AD62
  lda $B7
  bne @twelve
  at $AD66
  stz $58
  bra @done
@twelve:
  at $AD6A
  lda #$0C
  sta $58
@done:
  at $AD6E
  rts

; ---- $AD6F: stage 12, wait for +$B7 ----
  at $AD6F
Stage12:
  lda $B7
  bne @done
  at $AD73
  stz $58
@done:
  at $AD75
  rts

; ---- $AD76: end of the hold effects ----
  at $AD76
HoldEnd:
  lda $AC
  bpl @end
  at $AD7A
  rts
@end:
  at $AD7B
  lda #$40
  trb $87
  lda #$03
  jsl B01_SOUND
  at $AD85
  jmp PlayerColours

; ---- $AD88: guarded colour reload (16-bit index) ----
  at $AD88
Reload88:
  phx
  php
  lda $AC
  bmi @done
  at $AD8E
  lda $B7
  bne @done
  at $AD92
  stz $5B
  stz $5A
  jsr PlayerColours
@done:
  at $AD99
  plp
  at $AD9A
  plx
  rts

; ---- $AD9C: guarded colour reload ----
  at $AD9C
Reload9C:
  phx
  php
  lda $AC
  bmi @done
  at $ADA2
  stz $5B
  stz $5A
  jsr PlayerColours
@done:
  at $ADA9
  plp
  at $ADAA
  plx
  rts

; ---- $ADAC: release of stages 8 and 10 ----
  at $ADAC
Release:
  lda $33
  beq @done
  at $ADB0
  stz $5B
  stz $5A
  stz $8F
  stz $B7
  at $ADB8
  jsr StateTest
  at $ADBB
  beq @clear
  at $ADBD
  lda #$04
  sta $59
  stz $A9
@clear:
  at $ADC3
  stz $8E
  stz $58
  lda #$01
@done:
  at $ADC9
  rts

; ---- $ADCA: the eight states that keep their release code ----
  at $ADCA
StateTest:
  lda $02
  cmp #$0E
  beq @done
  at $ADD0
  cmp #$16
  beq @done
  at $ADD4
  cmp #$18
  beq @done
  at $ADD8
  cmp #$1C
  beq @done
  at $ADDC
  cmp #$22
  beq @done
  at $ADE0
  cmp #$2E
  beq @done
  at $ADE4
  cmp #$36
  beq @done
  at $ADE8
  cmp #$42
@done:
  at $ADEA
  rts

; ---- $ADEB: set A, with $10/$12 in V ----
  at $ADEB
SetA:
  lda $02
  beq @member
  at $ADEF
  cmp #$02
  beq @member
  at $ADF3
  cmp #$04
  beq @member
  at $ADF7
  cmp #$0A
  beq @member
  at $ADFB
  cmp #$10
  beq @small
  at $ADFF
  cmp #$12
  beq @small
  at $AE03
  cmp #$14
  beq @member
  at $AE07
  cmp #$68
  beq @member
  at $AE0B
  cmp #$6A
  beq @member
  at $AE0F
  cmp #$20
  beq @member
  at $AE13
  cmp #$54
  beq @member
  at $AE17
  cmp #$56
@member:
  at $AE19
  rep #$40
  rts
@small:
  at $AE1C
  sep #$40
  rts

; ---- $AE1F: set B ----
  at $AE1F
SetB:
  lda $02
  cmp #$06
  beq @done
  at $AE25
  cmp #$08
  beq @done
  at $AE29
  cmp #$24
  beq @done
  at $AE2D
  cmp #$26
  beq @done
  at $AE31
  cmp #$28
  beq @done
  at $AE35
  cmp #$2A
@done:
  at $AE37
  rts

; ---- $AE38: per-frame trigger check ----
  at $AE38
Trigger2:
  lda $B6
  bne @gates
  at $AE3C
  lda $1FD1
  bit #$02
  beq @done
@gates:
  at $AE43
  lda $6E
  bne @done
  at $AE47
  lda #$40
  bit $3B
  beq @done
  at $AE4D
  lda $8F
  beq @done
  at $AE51
  lda $33
  beq @free
  at $AE55
  cmp #$12
  bne @done
@free:
  at $AE59
  lda $8E
  ora $59
  bne @done
  at $AE5F
  jsr SetA
  at $AE62
  bne @set_b
  at $AE64
  bvc @to4C
  at $AE66
  lda $B6
  bne @eight
  at $AE6A
  ldx $8F
  lda $B332,x
  bra @code
@eight:
  at $AE71
  lda #$08
@code:
  at $AE73
  sta $59
  stz $A9
  stz $8F
  lda #$05
  sta $67
  lda $02
  cmp #$12
  beq @spawn12
  at $AE83
  lda #$08
  tsb $AC
  lda #$22
  jsr B04_SPAWN_10
  at $AE8C
  bra @after
@spawn12:
  at $AE8E
  lda #$08
  tsb $AC
  lda #$1F
  jsr B04_SPAWN_12
@after:
  at $AE97
  lda #$20
  tsb $AC
  lda $33
  lsr a
  tax
  lda $B380,x
  sta $67
  lda #$05
  at $AEA6
  jsl B01_SOUND
  at $AEAA
  jmp Reload88
@to4C:
  at $AEAD
  stz $90
  jmp SetState4C
@set_b:
  at $AEB2
  jsr SetB
  at $AEB5
  bne @done
  at $AEB7
  stz $90
  jmp SetState50
@done:
  at $AEBC
  rts

; ---- $AEBD: per-frame end check ----
  at $AEBD
EndCheck:
  lda $B6
  bne @gates
  at $AEC1
  lda $1FB2
  bpl @done
@gates:
  at $AEC6
  lda $AC
  bit #$20
  bne @done
  at $AECC
  lda $8F
  ora $59
  bne @done
  at $AED2
  lda $6E
  bne @done
  at $AED6
  lda #$40
  bit $3B
  beq @done
  at $AEDC
  lda $B7
  beq @done
  at $AEE0
  lda $33
  beq @free
  at $AEE4
  cmp #$12
  bne @done
@free:
  at $AEE8
  lda $7D
  ora $AA
  beq @act
  at $AEEE
  lda #$20
  tsb $AC
  bra @done
@act:
  at $AEF4
  stz $B7
  jsr Reload9C
  at $AEF9
  jsr SetA
  at $AEFC
  bne @set_b
  at $AEFE
  bvc @to5C
  at $AF00
  lda #$20
  sta $59
  stz $A9
  rts
@to5C:
  at $AF07
  jmp SetState5C
@set_b:
  at $AF0A
  jsr SetB
  at $AF0D
  bne @done
  at $AF0F
  jmp SetState5E
@done:
  at $AF12
  rts

; ---- $AF13: colour flasher ----
  at $AF13
Flasher:
  lda $5B
  beq @request
  at $AF17
  dec $5A
  bne @request
  at $AF1B
  lda #$02
  sta $5A
  ldx $82
  rep #$30
  .a16
  .i16
  ldy $B3B4,x
  beq @own
  at $AF28
  ldx #$0010
  jsl B01_COLOURS
  at $AF2F
  stz a:$00A1
  inc a:$00A2
  bra @back
@own:
  at $AF37
  jsr PlayerColours
@back:
  at $AF3A
  sep #$30
  .a8
  .i8
  at $AF3C
  lda $82
  eor #$02
  sta $82
@request:
  at $AF42
  lda $5B
  cmp #$01
  bne @done
  at $AF48
  lda $8E
  bne @done
  at $AF4C
  lda $8F
  ora $B7
  beq @done
  at $AF52
  lda $09FF
  and #$7F
  beq @done
  at $AF59
  lda $09CC
  and #$0F
  bne @done
  at $AF60
  lda #$07
  at $AF62
  jsl B01_SOUND
@done:
  at $AF66
  rts

; ---- $AF67: speeds of the entry by state; $AF72: by the offset in X ----
  at $AF67
SpeedsByState:
  lda $02
  sta a:$0000
  asl a
  clc
  adc a:$0000
  tax
  at $AF72
SpeedsByOffset:
  rep #$20
  .a16
  lda $B272,x
  bit $68
  bvs @store
  at $AF7B
  eor #$FFFF
  inc a
@store:
  at $AF7F
  sta $1A
  lda $B274,x
  sta $1C
  sep #$20
  .a8
  lda $B276,x
  sta $1E
  rts

; ---- $AF8E: X speed by the speed class ----
  at $AF8E
SpeedByClass:
  jsl B04_SPEED_CLASS
  at $AF92
  asl a
  tax
  rep #$20
  .a16
  lda $B326,x
  bit $68
  bvs @store
  at $AF9D
  eor #$FFFF
  inc a
@store:
  at $AFA1
  sta $1A
  sep #$20
  .a8
  rts

; ---- $AFA6: turn, and the X speed from +$5C ----
  at $AFA6
WalkSpeed:
  php
  sep #$30
  jsr B04_TURN
  at $AFAC
  beq @done
  at $AFAE
  rep #$20
  .a16
  lda $5C
  bit $68
  bvs @store
  at $AFB6
  eor #$FFFF
  inc a
@store:
  at $AFBA
  sta $1A
  .a8
@done:
  at $AFBC
  plp
  at $AFBD
  rts
  at $AFBE
ReturnFBE:
  rts

; ---- $AFBF: selection change ----
  at $AFBF
Select:
  lda $AB
  beq @gates
  at $AFC3
  dec $AB
  rts
@gates:
  at $AFC6
  lda $B6
  bne ReturnFBE
  lda $1F36
  bne ReturnFBE
  lda $6E
  bne ReturnFBE
  lda $35
  bne ReturnFBE
  lda $AA
  bne ReturnFBE
  lda $7E
  lsr a
  bcs ReturnFBE
  lda $1F45
  bne ReturnFBE
  lda $02
  cmp #$18
  beq ReturnFBE
  cmp #$42
  beq ReturnFBE
  at $AFEF
  lda $3A
  bit #$30
  beq @step
  at $AFF5
  lda $36
  and #$30
  cmp #$30
  beq @to0
@step:
  at $AFFD
  lda $3A
  bit #$20
  beq @up
  at $B003
  jsr Leave12
@down:
  at $B006
  lda $33
  beq @wrap
  at $B00A
  cmp #$02
  beq @to0
  at $B00E
  dec $33
  dec $33
@test:
  at $B012
  ldx $33
  bit $1FBA,x
  bvs @stepped
  at $B019
  bra @down
@wrap:
  at $B01B
  lda #$14
  sta $33
  bra @test
@to0:
  at $B021
  jsr Leave12
  at $B024
  stz $33
  lda #$04
  sta $1F23
  bra @change
@up:
  at $B02D
  bit #$10
  beq @done
  at $B031
  jsr Leave12
@up_loop:
  at $B034
  lda $33
  cmp #$14
  beq @to0
  at $B03A
  inc $33
  inc $33
  ldx $33
  bit $1FBA,x
  bvc @up_loop
@stepped:
  at $B045
  lda #$02
  sta $11
  lda $8E
  bne @transfer
  at $B04D
  jsr HoldEnd
  at $B050
  stz $5B
  stz $5A
  stz $8F
  stz $B7
@transfer:
  at $B058
  stz $1F23
  lda $33
  clc
  adc #$3E
  tay
  at $B061
  jsl B00_TRANSFER
  at $B065
  lda $1F38
  clc
  adc #$20
  sta $1F38
@change:
  at $B06E
  jsr FlashSetup
  at $B071
  lda $33
  lsr a
  tax
  lda $B380,x
  sta $67
  at $B07A
  ldx #$30
  lda $33
  clc
  adc #$40
  tay
  at $B082
  jsl B01_COLOURS
  at $B086
  rep #$31
  at $B088
  jsr PlayerColours
  at $B08B
  sep #$30
  stz a:$00A1
  inc a:$00A2
  stz $1F64
@done:
  at $B096
  rts

; ---- $B097: far entry of $B0A5 ----
  at $B097
FarLeave12:
  rep #$20
  .a16
  phd
  lda #$09D8
  tcd
  sep #$30
  .a8
  at $B0A0
  jsr Leave12
  at $B0A3
  pld
  rtl

; ---- $B0A5: leaving selection $12 ----
  at $B0A5
Leave12:
  lda $33
  cmp #$12
  bne @done
  at $B0AB
  stz $BE
  lda #$86
  trb $AC
  stz $8E
  stz $8F
  stz $B7
  stz $58
  stz $5B
  stz $5A
  stz $57
  at $B0BF
  jsr HoldEnd
  at $B0C2
  bra @done
@done:
  at $B0C4
  rts

; ---- $B0C5: flash set-up for the new selection ----
  at $B0C5
FlashSetup:
  lda $33
  beq @zero
  at $B0C9
  cmp #$12
  beq @twelve
  at $B0CD
  stz $B7
  lda #$0C
  sta $82
  bra @done
@zero:
  at $B0D5
  lda $57
  cmp #$C9
  bcc @done
  at $B0DB
  lda #$C9
  sta $57
  lda $1FB2
  bmi @eight
  at $B0E4
  lda $1FD1
  bit #$02
  beq @done
  at $B0EB
  lda #$04
  sta $82
  bra @done
@eight:
  at $B0F1
  lda #$08
  sta $82
  lda #$02
  sta $B7
  bra @done
@twelve:
  at $B0FB
  stz $58
  stz $5B
  stz $5A
  stz $82
@done:
  at $B103
  rts

; ---- $B104: low hit-point latch ----
  at $B104
Latch:
  lda $1FD2
  lsr a
  lsr a
  cmp $27
  bcc @above
  at $B10D
  lda #$25
  sta $73
  rts
@above:
  at $B112
  lda $73
  beq @done
  at $B116
  lda $02
  beq @step
  at $B11A
  cmp #$18
  bne @release
  at $B11E
  lda $6A
  bne @release
@step:
  at $B122
  stz $03
@release:
  at $B124
  stz $73
@done:
  at $B126
  rts

; ---- $B127: transfer spawner ----
  at $B127
Transfer:
  ldy #$16
  jsl B00_TRANSFER
  at $B12D
  jsl B02_FIND_SMALL
  at $B131
  .i16
  bne @done
  at $B133
  inc a:$0000,x
  lda #$10
  sta a:$000A,x
  lda #$22
  sta a:$000B,x
  lda $11
  and #$70
  sta a:$0011,x
  lda #$30
  sta $7F839B
  lda #$10
  sta $7F829B
  rep #$21
  .a16
  lda $05
  sta a:$0005,x
  lda $08
  sta a:$0008,x
@done:
  at $B15F
  sep #$30
  .a8
  .i8
  rts

; ---- $B162: Y acceleration by the level line ----
  at $B162
YAccel:
  rep #$20
  ldx #$40
  jsr LevelLine
  at $B169
  beq @store
  at $B16B
  bcs @store
  at $B16D
  ldx #$20
@store:
  at $B16F
  stx $1E
  at $B171
  sep #$20
  rts

; ---- $B174: the level line against the Y word ----
  at $B174
LevelLine:
  rep #$20
  .a16
  lda $1F40
  beq @done
  at $B17B
  cmp $08
@done:
  at $B17D
  sep #$20
  .a8
  rts

; ---- $B180: level-line crossing spawner (its end at $B305) ----
  at $B180
Crossing:
  rep #$20
  .a16
  lda $1F40
  beq @none
  at $B187
  cmp $08
  bcs @below
  at $B18B
  cmp $24
  bcc @none
  at $B18F
  sep #$20
  .a8
  lda #$20
  sta $74
  lda #$00
  jmp CrossingSpawn
@below:
  at $B19A
  .a16
  cmp $24
  bcs @none
  at $B19E
  sep #$20
  .a8
  lda #$01
  jmp CrossingSpawn
@none:
  at $B1A5
  sep #$20
  .a8
  rts

; ---- $B1A8: contact spawner, terrain $0E below ----
  at $B1A8
Contact0E:
  asl $72
  stz $29
  lda #$08
  sta $2A
  at $B1B0
  jsr Probe
  at $B1B3
  cmp #$0E
  bne Exit206
  at $B1B7
  lda $27
  beq Exit206
  at $B1BB
  lda #$01
  tsb $72
  lda #$02
  bit $72
  bne Exit206
  at $B1C5
  jsl B02_FIND_SMALL
  at $B1C9
  .i16
  bne Exit206
  at $B1CB
  lda #$14
  jsl B01_SOUND
  at $B1D1
  inc a:$0000,x
  lda #$0C
  sta a:$000A,x
  ldy #$0001
  sec
  rep #$20
  .a16
  lda $08
  sbc $24
  sep #$20
  .a8
  beq @down
  at $B1E7
  bmi @sub
@down:
  at $B1E9
  lda #$20
  sta $74
  dey
@sub:
  at $B1EE
  tya
  sta a:$000B,x
  rep #$21
  .a16
  lda $05
  sta a:$0005,x
  lda $2A
  and #$00FF
  adc $08
  and #$FFF0
  sta a:$0008,x
Exit206:
  at $B206
  sep #$30
  .a8
  .i8
  at $B208
  rts

; ---- $B209: contact spawner, terrain $30 below ----
  at $B209
Contact30:
  asl $AE
  stz $29
  lda #$08
  sta $2A
  at $B211
  jsr Probe
  at $B214
  cmp #$30
  bne @done
  at $B218
  lda $27
  beq @done
  at $B21C
  lda #$01
  tsb $AE
  lda #$02
  bit $AE
  bne @done
  at $B226
  rep #$10
  .i16
  at $B228
  jsl B02_FIND_SMALL
  at $B22C
  bne @done
  at $B22E
  inc a:$0000,x
  lda #$10
  sta a:$000A,x
  lda #$12
  sta a:$000B,x
  lda $11
  and #$30
  sta a:$0011,x
  rep #$21
  .a16
  lda $05
  sta a:$0005,x
  lda $2A
  and #$00FF
  adc $08
  and #$FFF0
  clc
  adc #$0008
  sta a:$0008,x
  lda #$0014
  at $B25D
  jsl B01_SOUND
@done:
  at $B261
  sep #$30
  .a8
  .i8
  at $B263
  rts

; ---- $B264: contact spawner, terrain $31 above ----
  at $B264
Contact31:
  asl $AF
  stz $29
  lda #$F8
  sta $2A
  at $B26C
  jsr Probe
  at $B26F
  cmp #$31
  beq @now
  at $B273
  lda #$02
  bit $AF
  beq Exit206
  at $B279
  lda $27
  beq Exit206
  at $B27D
  bra @spawn
@now:
  at $B27F
  lda $27
  bne @begun
  at $B283
  jmp @done
@begun:
  at $B286
  lda #$01
  tsb $AF
  lda #$02
  bit $AF
  beq @spawn
  at $B290
  jmp @done
@spawn:
  at $B293
  rep #$10
  .i16
  at $B295
  jsl B02_FIND_SMALL
  at $B299
  bne @done
  at $B29B
  inc a:$0000,x
  lda #$10
  sta a:$000A,x
  lda #$14
  sta a:$000B,x
  lda $11
  and #$30
  sta a:$0011,x
  rep #$21
  .a16
  lda $05
  and #$FFF0
  sta a:$0005,x
  lda $08
  adc #$FFF8
  sta a:$0008,x
  phx
  sep #$20
  .a8
  lda $05
  and #$07
  clc
  adc #$08
  sta $29
  at $B2CD
  jsr Probe
  at $B2D0
  plx
  cmp #$31
  bne @other
  at $B2D5
  lda a:$0011,x
  ora #$40
  sta a:$0011,x
  lda #$01
  bit $AF
  bne @sound
  at $B2E3
  bra @move
@other:
  at $B2E5
  lda #$01
  bit $AF
  beq @sound
@move:
  at $B2EB
  clc
  lda #$10
  adc a:$0005,x
  sta a:$0005,x
  lda a:$0006,x
  adc #$00
  sta a:$0006,x
@sound:
  at $B2FC
  lda #$14
  at $B2FE
  jsl B01_SOUND
@done:
  at $B302
  sep #$30
  .a8
  .i8
  at $B304
  rts

; ---- $B305: the spawn of the level-line crossing ----
  at $B305
CrossingSpawn:
  sta a:$0000
  at $B308
  jsl B02_FIND_SMALL
  at $B30C
  .i16
  bne @done
  at $B30E
  lda #$14
  jsl B01_SOUND
  at $B314
  inc a:$0000,x
  lda #$0C
  sta a:$000A,x
  lda a:$0000
  sta a:$000B,x
  rep #$21
  .a16
  lda $05
  sta a:$0005,x
  lda $1F40
  sta a:$0008,x
@done:
  at $B32F
  sep #$30
  .a8
  .i8
  at $B331
  rts

; ---- $B332: burst spawner ----
  at $B332
Burst:
  rep #$10
  .i16
  lda $74
  beq @done
  at $B338
  dec a
  sta $74
  and #$03
  bne @done
  at $B33F
  ldy #$0003
@next:
  at $B342
  jsl B02_FIND_SMALL
  at $B346
  bne @done
  at $B348
  inc a:$0000,x
  lda #$0C
  sta a:$000A,x
  lda #$02
  sta a:$000B,x
  rep #$21
  .a16
  at $B357
  jsl B04_RANDOM
  at $B35B
  and #$000F
  adc $05
  sec
  sbc #$0008
  sta a:$0005,x
  jsl B04_RANDOM
  at $B36B
  and #$0007
  clc
  adc $08
  clc
  adc #$0008
  sta a:$0008,x
  sep #$20
  .a8
  dey
  bne @next
@done:
  at $B37D
  sep #$30
  .i8
  rts

; ---- $B380: periodic spawner ----
  at $B380
Periodic:
  lda $70
  beq @done
  at $B384
  lda $27
  beq @done
  at $B388
  inc $71
  lda $71
  cmp #$3C
  bcc @done
  at $B390
  jsl B02_FIND_SMALL
  at $B394
  .i16
  bne @found_none
  at $B396
  inc a:$0000,x
  lda #$0C
  sta a:$000A,x
  lda #$03
  sta a:$000B,x
  rep #$21
  .a16
  lda #$0007
  bit $68
  bvs @right
  at $B3AC
  lda #$FFF9
@right:
  at $B3AF
  clc
  adc $05
  sta a:$0005,x
  lda $08
  adc #$FFFA
  sta a:$0008,x
@found_none:
  at $B3BD
  sep #$20
  .a8
  at $B3BF
  stz $71
@done:
  at $B3C1
  sep #$30
  .i8
  at $B3C3
  rts

; ---- $B42F: gated spawner of type $31 ----
  pad_to $B42F
  at $B42F
Spawn31:
  lda $70
  bit #$01
  bne @done
  at $B435
  lda $AE
  bit #$01
  bne @done
  at $B43B
  lda $75
  cmp #$06
  bcs @done
  at $B441
  lda $09CC
  and #$03
  bne @done
  at $B448
  jsr LevelLine
  at $B44B
  beq @probe
  at $B44D
  bcc @done
@probe:
  at $B44F
  jsr Below11
  at $B452
  beq @done
  at $B454
  jsl B02_FIND_SMALL
  at $B458
  .i16
  bne @done
  at $B45A
  inc $75
  inc a:$0000,x
  lda #$31
  sta a:$000A,x
  stz a:$000B,x
  lda $11
  sta a:$0011,x
  rep #$21
  .a16
  lda $08
  adc #$000F
  sta a:$0008,x
  lda $05
  sta a:$0005,x
@done:
  at $B47B
  sep #$30
  .a8
  .i8
  at $B47D
  rts

; ---- $B47E: terrain $11 34 or 16 pixels below ----
  at $B47E
Below11:
  stz $29
  lda #$22
  sta $2A
  jsl B04_PROBE
  at $B488
  cmp #$11
  beq @done
  at $B48C
  lda #$10
  sta $2A
  jsl B04_PROBE
  at $B494
  cmp #$11
@done:
  at $B496
  rts

; ---- $B497: type $0B with the sub-type in A ----
  at $B497
Spawn0B:
  ldy $B6
  bne @done
  at $B49B
  sta a:$0000
  jsl B02_FIND_SMALL
  at $B4A2
  .i16
  bne @done
  at $B4A4
  inc a:$0000,x
  lda #$0B
  sta a:$000A,x
  lda $A2
  ora $69
  sta a:$0011,x
  lda a:$0000
  sta a:$000B,x
@done:
  at $B4B9
  sep #$10
  .i8
  at $B4BB
  rts

; ---- $B4BC: far entry of the brighten step ----
  at $B4BC
FarBrighten:
  jsr Brighten
  at $B4BF
  rtl

; ---- $B4C0: brighten the colour buffer one step ----
  at $B4C0
Brighten:
  rep #$30
  .a16
  .i16
  ldx #$01FE
@colour:
  at $B4C5
  lda $0300,x
  sta a:$0000
  stz a:$0002
  and #$001F
  cmp #$001F
  beq @red
  at $B4D6
  inc a
@red:
  at $B4D7
  sta a:$0002
  lda a:$0000
  and #$03E0
  cmp #$03E0
  beq @green
  at $B4E5
  clc
  adc #$0020
@green:
  at $B4E9
  tsb a:$0002
  lda a:$0000
  and #$7C00
  cmp #$7C00
  beq @blue
  at $B4F7
  clc
  adc #$0400
@blue:
  at $B4FB
  tsb a:$0002
  lda a:$0002
  sta $0300,x
  dex
  dex
  bpl @colour
  at $B508
  sep #$30
  .a8
  .i8
  inc a:$00A1
  rts

; ---- $B513: probe at the edge of the collision box ----
  pad_to $B513
  at $B513
BoxEdge:
  sep #$20
  rep #$11
  .i16
  ldx $20
  lda a:$0007,x
  adc #$08
  bit $4F
  bvs @side
  at $B522
  eor #$FF
  inc a
@side:
  at $B525
  clc
  adc a:$0005,x
  sta $29
  lda a:$0006,x
  clc
  adc a:$0008,x
  sec
  sbc a:$0009,x
  sta $2A
  at $B538
  jsr Probe
  at $B53B
  sep #$10
  .i8
  cmp #$3C
  rts

; ---- $B540: X step by the speed +$79 ----
  at $B540
XStep:
  rep #$20
  .a16
  stz a:$0000
  lda $79
  bpl @add
  at $B549
  dec a:$0000
@add:
  at $B54C
  adc $04
  sta $04
  sep #$20
  .a8
  lda $06
  adc a:$0000
  sta $06
  rts

; ---- $B55A: bit 3 of +$37 (or the shared test) ----
  at $B55A
Bit3:
  bit $7E
  bvs Shared
  at $B55E
  lda #$08
  bit $37
  rts

; ---- $B563: the direction bit of the facing side (or the shared test) ----
  at $B563
Facing:
  bit $7E
  bvs Shared
  at $B567
  lda #$01
  bit $69
  bvs @test
  at $B56D
  lda #$02
@test:
  at $B56F
  bit $37
  rts
Shared:
  at $B572
  lda #$02
  bit $69
  bvs @other
  at $B578
  lda #$01
@other:
  at $B57A
  bit $37
  bne @held
  at $B57E
  lda #$80
  bit $36
  rts
@held:
  at $B583
  lda #$00
  rts

; ---- $B58A: terrain collision with the downward limit ----
  pad_to $B58A
  at $B58A
Collide:
  phd
  rep #$20
  .a16
  lda #$09D8
  tcd
  sep #$20
  .a8
  lda $64
  bne @done
  at $B597
  jsl B04_COLLIDE
  at $B59B
  rep #$21
  .a16
  lda $08
  adc #$0010
  cmp $1E6A
  bpl @keep
  at $B5A7
  sta $08
@keep:
  at $B5A9
  sep #$20
  .a8
@done:
  at $B5AB
  pld
  rtl

; ---- $B5AD: point probe ----
  at $B5AD
Probe:
  lda $7E
  bit #$10
  bne @none
  at $B5B3
  jsl B04_PROBE
  at $B5B7
  rts
@none:
  at $B5B8
  lda #$00
  rts

; ---- $B5FB: type $10 beside the player ----
  pad_to $B5FB
  at $B5FB
Spawn10:
  jsl B02_FIND_SMALL
  at $B5FF
  .i16
  bne @done
  at $B601
  inc a:$0000,x
  lda #$10
  sta a:$000A,x
  lda #$0E
  sta a:$000B,x
  lda $11
  and #$F1
  ora #$04
  sta a:$0011,x
  rep #$21
  .a16
  lda #$FFF2
  bit $68
  bvc @left
  at $B620
  lda #$000E
@left:
  at $B623
  adc $05
  sta a:$0005,x
  lda $81
  and #$00FF
  tay
  lda $B3B1,y
  and #$00FF
  bit #$0080
  beq @positive
  at $B639
  ora #$FF00
@positive:
  at $B63C
  clc
  adc $08
  sta a:$0008,x
@done:
  at $B642
  sep #$30
  .a8
  .i8
  at $B644
  rts

; ---- $B645: collision set $B404/$B40E by +$B6 ----
  at $B645
HitSet:
  rep #$20
  .a16
  ldy $B6
  beq @plain
  at $B64B
  lda #$B40E
  bra @store
@plain:
  at $B650
  lda #$B404
@store:
  at $B653
  sta $20
  sep #$20
  .a8
  rts

; ---- $B658: collision set $B418/$B422 by +$B6 ----
  at $B658
HitSet2:
  rep #$20
  .a16
  ldy $B6
  beq @plain
  at $B65E
  lda #$B422
  bra @store
@plain:
  at $B663
  lda #$B418
@store:
  at $B666
  sta $20
  sep #$20
  .a8
  rts

; ---- $B691: the spawn of stage 2 (16-bit index from the finder) ----
  pad_to $B691
  at $B691
Stage2Spawn:
  jsl B02_FIND_0B48
  at $B695
  .i16
  bne @done
  at $B697
  dec a:$0000,x
  lda #$01
  sta a:$000A,x
@done:
  at $B69F
  sep #$10
  .i8
  at $B6A1
  rts

; ---- $B6A2, $B6A7: a type-7 record in object list 0B48, sub-type 0 or 1 ----
  at $B6A2
Spawn0B48Sub0:
  stz a:$0000
  bra Spawn0B48
  at $B6A7
Spawn0B48Sub1:
  lda #$01
  sta a:$0000
Spawn0B48:
  at $B6AC
  jsl B02_FIND_0B48
  at $B6B0
  .i16
  bne @done
  at $B6B2
  dec a:$0000,x
  lda #$07
  sta a:$000A,x
  lda a:$0000
  sta a:$000B,x
@done:
  at $B6C0
  sep #$10
  .i8
  rts

; ---- $B6D0: far entry of the player colour set ----
  pad_to $B6D0
  at $B6D0
FarColours:
  php
  jsr PlayerColours
  at $B6D4
  plp
  rtl

; ---- $B6D6: the player colour set ----
  at $B6D6
PlayerColours:
  sep #$20
  rep #$10
  .a8
  .i16
  lda $0A0B
  sta a:$0004
  lda $0A8E
  beq @by_selection
  at $B6E5
  ldy #$00D0
  at $B6E8
  jsl B01_PLAYER_LIST
  at $B6EC
  bra @done
@by_selection:
  at $B6EE
  rep #$20
  .a16
  lda a:$0004
  and #$00FF
  clc
  adc #$0100
  tay
  at $B6FB
  jsl B01_PLAYER_LIST
  at $B6FF
  sep #$20
  .a8
  lda a:$0004
  beq @extra
  at $B706
  cmp #$12
  bne @done
@extra:
  at $B70A
  lda $1FD7
  and #$F0
  cmp #$F0
  bne @done
  at $B713
  ldy #$01B8
  at $B716
  jsl B01_PLAYER_LIST
@done:
  at $B71A
  sep #$30
  .i8
  stz a:$00A1
  inc a:$00A2
  rts

; ---- $B723: three probes along the row, terrain $12 ----
  at $B723
Row12:
  lda $B6
  beq @level
  at $B727
  lda #$04
  sta $2A
  bra @first
@level:
  at $B72D
  stz $2A
@first:
  at $B72F
  stz $29
  at $B731
  jsr Probe
  at $B734
  cmp #$12
  beq @done
  at $B738
  lda #$08
  sta $29
  at $B73C
  jsr Probe
  at $B73F
  cmp #$12
  beq @done
  at $B743
  lda #$F8
  sta $29
  at $B747
  jsr Probe
  at $B74A
  cmp #$12
@done:
  at $B74C
  php
  lda $29
  sta $86
  plp
  rts

; ---- $B753: spawns of selection 4 (and the closing steps at $B7B6) ----
  at $B753
Select4:
  lda $09DA
  cmp #$2C
  beq @done
  at $B75A
  lda $33
  cmp #$04
  bne @done
  at $B760
  lda $58
  beq @done
  at $B764
  lda $5B
  cmp #$01
  bne @done
  at $B76A
  bit $37
  bne @count
  at $B76E
  lda $1F71
  bne Closing
@count:
  at $B773
  lda $89
  beq @again
  at $B777
  jsl B01_CHECK
  at $B77B
  beq @done
@again:
  at $B77D
  lda $89
  bne @done
  at $B781
  lda $1FBE
  and #$3F
  beq @done
  at $B788
  rep #$10
  .i16
  ldy #$0000
@spawn:
  at $B78D
  jsl B02_FIND_MAIN2
  at $B791
  bne @sound
  at $B793
  inc $35
  inc $89
  inc $7D
  inc a:$0000,x
  lda #$11
  sta a:$000A,x
  tya
  sta a:$000B,x
  iny
  cpy #$0004
  bmi @spawn
@sound:
  at $B7AB
  sep #$10
  .i8
  lda #$03
  jsl B01_SOUND
  at $B7B3
  bra Closing
@done:
  at $B7B5
  rts
Closing:
  at $B7B6
  stz $8E
  stz $8F
  stz $B7
  stz $58
  stz $5B
  stz $5A
  at $B7C2
  jmp PlayerColours

; ---- $B7C5: spawn of selection $10 ----
  at $B7C5
Select10:
  lda $02
  cmp #$2C
  beq @done
  at $B7CB
  lda $33
  cmp #$10
  bne @done
  at $B7D1
  lda $35
  bne @done
  at $B7D5
  lda $58
  beq @done
  at $B7D9
  lda $5B
  cmp #$01
  bne @done
  at $B7DF
  bit $37
  bne @count
  at $B7E3
  lda $1F71
  bne Closing
@count:
  at $B7E8
  lda $C4
  beq @again
  at $B7EC
  jsl B01_CHECK
  at $B7F0
  beq @done
@again:
  at $B7F2
  lda $C4
  bne @done
  at $B7F6
  lda $1FCA
  and #$3F
  beq @done
  at $B7FD
  lda $02
  cmp #$68
  beq @to8
  at $B803
  cmp #$6A
  bne @spawn
@to8:
  at $B807
  jsr B04_TO_STATE8
@spawn:
  at $B80A
  rep #$10
  .i16
  at $B80C
  jsl B02_FIND_MAIN2
  at $B810
  bne @after
  at $B812
  inc $35
  inc $C4
  inc a:$0000,x
  lda #$17
  sta a:$000A,x
  stz a:$000B,x
@after:
  at $B821
  sep #$10
  .i8
  jsr B04_SELECT_10
  at $B826
  bra Closing
@done:
  at $B828
  rts
