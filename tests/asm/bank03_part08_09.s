; Bank $03 $C000-$CFFF as the game runs it: the step helpers of the T6 slot 13 object, the
; type-$30 small object, the T3a slot 18, 20 and 23 objects, the variant dispatcher, the
; T3b slot 1 group spawner, and the state handlers of the large 64-byte object with their
; shared spawn, removal and window set-up routines. Code that is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B00_TASK1       = $00B1DC       ; start the task of task slot 1
B00_TASK2       = $00B5A5       ; start the task of task slot 2
B00_SOUND_SET   = $0084BC       ; load sound set A
B00_SOUND_DATA  = $00850F       ; upload sound-processor data block A
B01_SOUND       = $018000       ; positional sound A
B01_REQUEST     = $01802B       ; request A into the request ring
B02_TERRAIN     = $02C400       ; terrain-map writer, far entry
B02_FIND_MAIN3  = $02D8DE       ; free record of the main list's third part (X, Z)
B02_CREATE_10   = $02DF8A       ; type-$10 record at the scratch offsets and speeds
B02_CLOSE_START = $02E0BA       ; start of the timed closing sequence
B02_CLOSE_STEP  = $02E0E6       ; count-down and closing sequence
B02_FACE_PLAYER = $02E13F       ; turn to face the player
B02_INIT_RECORD = $02E15C       ; initialise the record from its parameter row
B04_ANIM_START  = $04B967       ; start stream A of the animation +$16
B04_FRAME_GFX   = $04BCA2       ; queue the frame graphics
B04_TERRAIN     = $04C0F7       ; terrain collision, +$2B
B04_OVERLAP     = $04CC5C       ; overlap of the record with the record X: carry
B04_GRAB        = $04D034       ; player grabbed
B04_LET_GO      = $04D0C0       ; player let go
B04_PLAYER_HALT = $04D1CA       ; player request: action $9E
B04_PLAYER_FREE = $04D1EF       ; player request: release
B04_SHAKE       = $04D580       ; screen shake A, X, Y
B04_TABLE_INDEX = $04D8CF       ; A = $1FAE compared with $0C
B04_SOUNDS_12   = $04D8E1       ; sound set of table index $0C
B02_ON_SCREEN   = $02D636       ; on-screen test, writes +$0E
B02_MOVE        = $02D78E       ; motion step of the record D
B02_FIND_SMALL  = $02D859       ; free record of the small object list (X, Z)
B02_FIND_MAIN1  = $02D8A7       ; free record of the main list's first part (X, Z)
B02_DELETE      = $02D917       ; delete the record D with its link
B02_DELETE_BARE = $02D928       ; clear +$00, +$02 and +$0E of the record D
B04_ANIM_STEP   = $04B94A       ; advance the animation stream
B04_PLAYER_REQ  = $04D24B       ; player request towards A
B04_SAME_MAIN1  = $04D3B3       ; list of the main list's first part records of type +$0A
B04_SAME_TYPE   = $04D3E8       ; Y = 2 x the other records of list 1D18 of this type
B04_LIST_CLEAR  = $04D4C9       ; list clear and player reset
B04_FIXED_RESET = $04DC97       ; reset of the fixed object at $0CC8 to state A

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $C001

; ======== step helpers of the T6 slot 13 object ========
; ---- $C001: step 8: count down, reverse, spawn ----
  at $C001
.a8
.i8
Step8:
  dec $2D
  at $C003
  bne @tail
  at $C005
  lda $1B
  eor #$FF
  inc a
  sta $1B
  lda $1D
  eor #$FF
  inc a
  sta $1D
  inc $03
  inc $03
  lda $0B
  clc
  adc #$1C
  sta a:$0000
  at $C01F
  jsr SpawnHere
@tail:
  at $C022
  jmp AnimTail

; ---- $C025: step 10: move with the last child ----
  at $C025
Step10:
  rep #$30
  .a16
  .i16
  at $C027
  jsl B02_MOVE
  at $C02B
  phd
  lda $1E
  tcd
  at $C02F
  jsl B02_MOVE
  at $C033
  pld
  sep #$20
  .a8
  lda $0E
  bne @seen
  at $C03A
  stz $2E
  at $C03C
  jml B02_DELETE_BARE
@seen:
  at $C040
  sep #$20
  rep #$10
  ldx $1E
  lda a:$09CB
  and #$01
  sta a:$0003,x
  at $C04E
  beq @done
  at $C050
  jml B02_ON_SCREEN
@done:
  at $C054
  rtl

; ---- $C055, $C067, $C079: spawn a type-$10 child at, left of or below the object ----
  at $C055
SpawnLeft:
  rep #$30
  .a16
  .i16
  lda $05
  clc
  adc #$FE00
  sta a:$0002
  lda $08
  sta a:$0004
  at $C065
  bra SpawnCommon
  at $C067
SpawnBelow:
  rep #$30
  lda $05
  sta a:$0002
  lda $08
  clc
  adc #$0200
  sta a:$0004
  at $C077
  bra SpawnCommon
  at $C079
SpawnHere:
  rep #$30
  lda $05
  sta a:$0002
  lda $08
  sta a:$0004
SpawnCommon:
  at $C085
  sep #$20
  .a8
  at $C087
  jsl B02_FIND_SMALL
  at $C08B
  bne @none
  at $C08D
  inc $2E
  inc a:$0000,x
  lda #$10
  sta a:$000A,x
  lda a:$0000
  sta a:$000B,x
  lda #$1E
  sta a:$0002,x
  lda $11
  sta a:$0011,x
  rep #$20
  .a16
  tdc
  clc
  adc #$002E
  sta a:$000C,x
  stx $1E
  lda $1A
  eor #$FFFF
  inc a
  sta a:$001A,x
  lda $1C
  eor #$FFFF
  inc a
  sta a:$001C,x
  lda a:$0002
  sta a:$0005,x
  lda a:$0004
  sta a:$0008,x
@none:
  at $C0D1
  sep #$30
  .a8
  .i8
  rts

; ---- $C0D4: animation and on-screen tail ----
  at $C0D4
AnimTail:
  sep #$30
  lda a:$1F51
  bne @own
  at $C0DB
  ldx $0B
  lda a:$1F50
  cmp f:$03C0F2,x
  beq @step
@own:
  at $C0E6
  lda $0F
  beq @screen
@step:
  at $C0EA
  jsl B04_ANIM_STEP
@screen:
  at $C0EE
  jml B02_ON_SCREEN
  at $C0F2
  .res 4, $DB                   ; byte table by sub-type (ROM data)

; ======== small-object type $30: player-position triggers ========
  at $C0F6
Type30Root:
  ldx $0B
  at $C0F8
  jmp ($C0FB,x)
  at $C0FB
  .word Type30Own, Type30Own, Type30Fixed

  at $C101
Type30Own:
  rep #$30
  .a16
  .i16
  at $C103
  lda a:$1FB2
  at $C106
  bit #$0040
  at $C109
  bne @delete
  at $C10B
  lda a:$1FE0
  at $C10E
  bit #$0001
  at $C111
  bne @terrain
  at $C113
  lda a:$09DD
  at $C116
  cmp $05
  at $C118
  bpl @fire
  at $C11A
  rts
@fire:
  at $C11B
  lda $05
  sta a:$0CD4
  clc
  adc #$0040
  at $C124
  jsl B04_PLAYER_REQ
  at $C128
  sep #$20
  .a8
  lda #$10
  at $C12C
  jsl B04_FIXED_RESET
  at $C130
  jsl B04_LIST_CLEAR
@delete:
  at $C134
  jml B02_DELETE
@terrain:
  at $C138
  sep #$20
  lda #$00
  at $C13C
  jsl B02_TERRAIN
  at $C140
  bra @delete

  at $C142
Type30Fixed:
  .i8
  rep #$20
  .a16
  lda a:$09DD
  at $C147
  cmp #$07F0
  at $C14A
  bpl @fire
  at $C14C
  rts
@fire:
  at $C14D
  lda #$0ADB
  at $C150
  jsl B04_PLAYER_REQ
  at $C154
  sep #$20
  .a8
  at $C156
  jsl B02_FIND_MAIN1
  at $C15A
  bne @none
  at $C15C
  inc a:$0000,x
  lda #$64
  sta a:$000A,x
  stz a:$000B,x
  rep #$20
  .a16
  lda #$07B0
  sta a:$0005,x
  lda #$0640
  sta a:$0008,x
@none:
  at $C175
  sep #$30
  .a8
  at $C177
  jml B02_DELETE

; ======== T3a slot 18 object ========
  at $C17B
.a8
.i8
S18Root:
  ldx $01
  at $C17D
  jmp ($C180,x)
  at $C180
  .word S18Start, S18Run, S18End

; state 0: single-instance check and the screen set-up
  at $C186
S18Start:
  jsl B04_SAME_TYPE
  at $C18A
  tya
  bne S18Delete
  at $C18D
  lda #$02
  sta $01
  stz $02
  lda #$13
  sta a:$00C1
  sta a:$212C
  lda #$04
  sta a:$00C2
  sta a:$212D
  lda #$08
  sta a:$00CE
  sta a:$2109
  lda #$01
  sta $03
  rep #$20
  .a16
  stz a:$00BF
  stz a:$00BD
  stz a:$0300
  lda #$0421
  sta a:$030A
  sta a:$030C
  sta a:$030E
  sep #$20
  .a8
  at $C1C8
  rtl

; state 4: the end values, then delete
  at $C1C9
S18End:
  lda #$13
  sta a:$00C1
  sta a:$212C
  stz a:$00C2
  stz a:$212D
  lda #$0A
  sta a:$00CE
  sta a:$2109
  stz a:$2130
  stz a:$00C9
  stz a:$2131
  stz a:$00CA
  lda #$E0
  sta a:$00CB
  sta a:$2132
  stz a:$1F60
  lda a:$1F53
  bit #$01
  bne S18DeleteBare
S18Delete:
  at $C1FD
  jml B02_DELETE
S18DeleteBare:
  at $C201
  jml B02_DELETE_BARE

; state 2: the sub-state routine
  at $C205
S18Run:
  ldx $02
  at $C207
  jsr ($C20B,x)
  at $C20A
  rtl
  at $C20B
  .word S18Wait, S18Task1, S18Task, S18Task, S18RampUp, S18FadeIn, S18Hold, S18FadeOut, S18RampDown

; sub-state 0: wait for the start box
  at $C21D
S18Wait:
  lda a:$1F53
  bit #$01
  bne @leave
  at $C224
  ldx #$10
  at $C226
  jsr S18Box
  at $C229
  bcc @inside
  at $C22B
  lda #$04
  sta $01
  at $C22F
  rts
@inside:
  at $C230
  ldx #$00
  at $C232
  jsr S18Box
  at $C235
  bcs @done
  at $C237
  dec $03
  bne @done
  at $C23B
  lda #$02
  sta $02
  lda #$E0
  sta a:$00CB
  sta a:$2132
  lda #$00
  sta a:$00C9
  sta a:$2130
  lda #$BF
  sta a:$00CA
  sta a:$2131
  stz $03
  bra @done
@leave:
  at $C25B
  lda #$04
  sta $01
@done:
  at $C25F
  rts

; sub-state 2: first start of the task
  at $C260
S18Task1:
  lda a:$0040
  bne @done
  at $C265
  lda #$01
  sta a:$1F19
  at $C26A
  jsl B00_TASK2
  at $C26E
  lda #$3C
  sta a:$1F60
  lda #$04
  sta $02
@done:
  at $C277
  rts

; sub-states 4 and 6: wait for the task, start it again
  at $C278
S18Task:
  lda a:$1F5D
  bit #$04
  bne @done
  at $C27F
  inc $02
  inc $02
  inc a:$1F19
  lda a:$1F19
  cmp #$04
  bcs @done
  at $C28D
  jsl B00_TASK2
@done:
  at $C291
  rts

; sub-state 8: fixed-colour ramp up
  at $C292
S18RampUp:
  inc $03
  lda $03
  lsr a
  lsr a
  lsr a
  and #$1F                      ; (two bytes the description leaves open)
  cmp #$08
  bcs @over
  at $C29F
  and #$07
  sta a:$00CB
  sta a:$00CC
  sta a:$00CD
  at $C2AA
  rts
@over:
  at $C2AB
  lda #$0A
  sta $02
  lda #$02
  sta a:$00C9
  sta a:$2130
  lda #$7F
  sta a:$00CA
  sta a:$2131
  lda #$04
  sta a:$00C1
  sta a:$212C
  lda #$13
  sta a:$00C2
  sta a:$212D
  lda #$1E
  sta $03
  at $C2D3
  rts

; sub-state $0A: fade in
  at $C2D4
S18FadeIn:
  jsr S18Drift
  at $C2D7
  jsr S18Up
  at $C2DA
  dec $03
  bne @done
  at $C2DE
  lda #$0C
  sta $02
@done:
  at $C2E2
  rts

; sub-state $0C: hold
  at $C2E3
S18Hold:
  jsr S18Drift
  at $C2E6
  lda a:$1F53
  bit #$01
  bne @out
  at $C2ED
  ldx #$08
  at $C2EF
  jsr S18Box
  at $C2F2
  bcc @done
@out:
  at $C2F4
  lda #$1E
  sta $03
  lda #$0E
  sta $02
@done:
  at $C2FC
  rts

; sub-state $0E: fade out
  at $C2FD
S18FadeOut:
  jsr S18Drift
  at $C300
  jsr S18Down
  at $C303
  dec $03
  bne @done
  at $C307
  lda #$10
  sta $02
  lda #$07
  sta a:$00CB
  sta a:$00CC
  sta a:$00CD
  lda #$00
  sta a:$00C9
  sta a:$2130
  lda #$83
  sta a:$00CA
  sta a:$2131
  lda #$13
  sta a:$00C1
  sta a:$212C
  stz a:$00C2
  stz a:$212D
  lda #$3F
  sta $03
@done:
  at $C338
  rts

; sub-state $10: fixed-colour ramp down
  at $C339
S18RampDown:
  dec $03
  bmi @end
  at $C33D
  lda $03
  lsr a
  lsr a
  lsr a
  and #$07
  sta a:$00CB
  sta a:$00CC
  sta a:$00CD
  at $C34D
  rts
@end:
  at $C34E
  lda #$00
  sta $02
  lda #$3C
  sta $03
  stz a:$00CA
  stz a:$2131
  at $C35C
  rts

; layer drift
  at $C35D
S18Drift:
  rep #$20
  .a16
  lda a:$1E5D
  sec
  sbc a:$1E7A
  sta a:$0000
  lda a:$00BD
  clc
  adc #$0001
  clc
  adc a:$0000
  sta a:$00BD
  lda a:$1E60
  sec
  sbc a:$1E7C
  sta a:$0000
  lda a:$00BF
  sec
  sbc #$0001
  clc
  adc a:$0000
  sta a:$00BF
  sep #$20
  .a8
  at $C391
  rts

; camera box test: carry clear inside box X of $DF70
  at $C392
S18Box:
  rep #$20
  .a16
  lda a:$1E5D
  sec
  sbc a:$DF70,x
  bcs @out
  at $C39D
  lda a:$DF72,x
  sec
  sbc a:$1E5D
  bcs @out
  at $C3A6
  lda a:$1E60
  sec
  sbc a:$DF74,x
  bcs @out
  at $C3AF
  lda a:$DF76,x
  sec
  sbc a:$1E60
  bcs @out
  at $C3B8
  sep #$20
  .a8
  at $C3BA
  rts
@out:
  at $C3BB
  sep #$20
  at $C3BD
  rts

; colour fade-up and fade-down steps on colour buffer entries 5-7
.macro fade_loop entry, first, last, compare, op
  .local loop, skip
  at first
loop:
  lda a:entry
  and a:$DF9A,x
  cmp a:compare,x
  beq skip
  op
skip:
  inx
  inx
  cpx #last
  bne loop
.endmacro
.macro fade_up entry
  lda a:entry
  clc
  adc a:$DFAC,x
  sta a:entry
.endmacro
.macro fade_down entry
  lda a:entry
  sec
  sbc a:$DFAC,x
  sta a:entry
.endmacro

  pad_to $C3BF
  at $C3BF
S18Up:
  rep #$20
  .a16
  sep #$10
  ldx #$00
  fade_loop $030A, $C3C5, $06, $DF88, {fade_up $030A}
  at $C3E0
  fade_loop $030C, $C3E0, $0C, $DF88, {fade_up $030C}
  at $C3FB
  fade_loop $030E, $C3FB, $12, $DF88, {fade_up $030E}
  at $C416
  sep #$20
  .a8
  at $C418
  rts

  at $C419
S18Down:
  rep #$20
  .a16
  sep #$10
  ldx #$00
  fade_loop $030A, $C41F, $06, $DFAC, {fade_down $030A}
  fade_loop $030C, $C43A, $0C, $DFAC, {fade_down $030C}
  fade_loop $030E, $C455, $12, $DFAC, {fade_down $030E}
  at $C470
  sep #$20
  .a8
  at $C472
  rts

; ======== variant dispatcher ========
  pad_to $C4A3
  at $C4A3
.a16
.i8
Variant:
  jsr VariantCompare
  at $C4A6
  bpl @done
  at $C4A8
  ldx #$02
  stx $02
  lda $0B
  asl a
  tax
  at $C4B0
  jsr ($F50C,x)
@done:
  at $C4B3
  rts

  pad_to $C4C3
  at $C4C3
VariantCompare:
  ldx $0B
  lda a:$DFBE,x
  tax
  lda a:$09D8,x
  cmp $00,x
  rts

; ======== T3a slot 20 object ========
  at $C4CF
.a8
.i8
S20Root:
  ldx $01
  at $C4D1
  jmp ($C4D4,x)
  at $C4D4
  .word S20Start, S20Run, S20End

; state 0: wait for the player, single-instance check, set-up
  at $C4DA
S20Start:
  rep #$20
  .a16
  lda a:$09DD
  cmp #$0A00
  sep #$20
  .a8
  bcs @go
  at $C4E6
  rtl
@go:
  at $C4E7
  jsl B04_SAME_TYPE
  at $C4EB
  tya
  bne S20Delete
  at $C4EE
  lda #$0C
  sta a:$1E99
  lda #$02
  sta $01
  stz $02
  lda #$80
  tsb $00
  rep #$20
  .a16
  stz a:$00BB
  stz a:$00B9
  stz $05
  stz $08
  stz a:$1E9D
  stz a:$1EA0
  sep #$20
  .a8
  at $C511
  rtl

; state 4
  at $C512
S20End:
  stz a:$1F61
S20Delete:
  at $C515
  jml B02_DELETE

; state 2: the sub-state routine
  at $C519
S20Run:
  ldx $02
  at $C51B
  jmp ($C51E,x)
  at $C51E
  .word S20Task1, S20Task2, S20Wait2, S20Drift

  at $C526
S20Task1:
  lda a:$0040
  bne @done
  at $C52B
  lda a:$1F18
  sta $03
  lda #$13
  sta a:$1F18
  lda #$01
  sta a:$1F19
  at $C53A
  jsl B00_TASK1
  at $C53E
  lda #$68
  sta a:$1F61
  lda #$02
  sta $02
@done:
  at $C547
  rtl

  at $C548
S20Task2:
  lda a:$0040
  bne @done
  at $C54D
  jsl B00_TASK2
  at $C551
  lda #$04
  sta $02
@done:
  at $C555
  rtl

  at $C556
S20Wait2:
  lda a:$1F5D
  bit #$04
  bne @done
  at $C55D
  lda #$80
  trb $00
  lda #$06
  sta $02
@done:
  at $C565
  rtl

  at $C566
S20Drift:
  sep #$20
  at $C568
  jsr S20Step
  at $C56B
  rtl

; background drift step
  pad_to $C56D
  at $C56D
S20Step:
  rep #$30
  .a16
  .i16
  stz a:$0000
  lda a:$09CC
  and #$0001
  beq @even
  at $C57A
  lda #$0001
  sta a:$0000
@even:
  at $C580
  lda a:$1E5D
  sec
  sbc a:$1E7A
  sta a:$0002
  lda a:$1E9D
  sec
  sbc a:$0000
  clc
  adc a:$0002
  sta a:$1E9D
  sta a:$0002
  nop                           ; (five bytes the description leaves open)
  nop
  nop
  nop
  nop
  txa
  at $C5A1
  sep #$30
  .a8
  .i8
  at $C5A3
  rts

; ======== T3a slot 23 object ========
  pad_to $C5A5
  at $C5A5
S23Root:
  ldx $01
  at $C5A7
  jmp ($C5AA,x)
  at $C5AA
  .word S23Start, S23Run, S23End

; state 0
  at $C5B0
S23Start:
  jsl B04_SAME_TYPE
  at $C5B4
  tya
  bne S23Delete
  at $C5B7
  lda #$02
  sta $01
  stz $02
  lda #$17
  sta a:$00C1
  stz $0B
  bit a:$1FC0
  bvs @fixed
  at $C5C9
  inc $0B
@fixed:
  at $C5CB
  lda #$0A
  sta a:$00CE
  stz a:$00CB
  stz a:$00CC
  stz a:$00CD
  lda #$01
  sta $03
  rep #$20
  .a16
  lda #$0100
  sta a:$00BF
  stz a:$00BD
  stz a:$0300
  lda #$39CE
  sta a:$0302
  lda #$318C
  sta a:$0304
  lda #$294A
  sta a:$0306
  sep #$20
  .a8
  at $C5FF
  rtl

; state 4
  at $C600
S23End:
  stz a:$1F60
  lda #$13
  sta a:$00C1
  stz a:$00C2
  lda #$0A
  sta a:$00CE
  stz a:$00C9
  stz a:$00CA
  lda #$E0
  sta a:$00CB
S23Delete:
  at $C61B
  jml B02_DELETE

; state 2
  at $C61F
S23Run:
  ldx $02
  at $C621
  jsr ($C625,x)
  at $C624
  rtl
  at $C625
  .word S23Wait, S23Task1, S23Task, S23Task, S23FadeIn, S23Hold, S23Watch, S23Delay, S23FadeOut

  at $C637
S23Wait:
  ldx #$10
  at $C639
  jsr S23Box
  at $C63C
  bcc @inside
  at $C63E
  lda #$04
  sta $01
  at $C642
  rts
@inside:
  at $C643
  ldx #$00
  at $C645
  jsr S23Box
  at $C648
  bcs @done
  at $C64A
  dec $03
  bne @done
  at $C64E
  lda #$02
  sta $02
  lda #$00
  sta a:$00C9
  sta a:$2130
  lda #$BF
  sta a:$00CA
  sta a:$2131
  at $C662
  jsr S23Colours
  at $C665
  stz $03
@done:
  at $C667
  rts

  at $C668
S23Task1:
  lda a:$0040
  bne @done
  at $C66D
  lda #$01
  sta a:$1F19
  at $C672
  jsl B00_TASK2
  at $C676
  lda #$3A
  sta a:$1F60
  lda #$04
  sta $02
@done:
  at $C67F
  rts

  at $C680
S23Task:
  lda a:$1F5D
  bit #$04
  bne @done
  at $C687
  inc $02
  inc $02
  inc a:$1F19
  lda a:$1F19
  cmp #$03
  bcs @done
  at $C695
  jsl B00_TASK2
@done:
  at $C699
  rts

  at $C69A
S23FadeIn:
  jsr S23Offsets
  at $C69D
  inc $03
  lda $03
  lsr a
  lsr a
  lsr a
  and #$1F                      ; (two bytes the description leaves open)
  cmp #$08
  bcs @over
  at $C6AA
  and #$07
  sta a:$00CB
  sta a:$00CC
  sta a:$00CD
  at $C6B5
  rts
@over:
  at $C6B6
  lda #$0A
  sta $02
  lda #$02
  sta a:$00C9
  lda #$7F
  sta a:$00CA
  lda #$14
  sta a:$00C1
  lda #$13
  sta a:$00C2
  lda #$1E
  sta $03
  at $C6D2
  rts

  at $C6D3
S23Hold:
  jsr S23Offsets
  at $C6D6
  dec $03
  beq @next
  at $C6DA
  bra @done
@next:
  at $C6DC
  lda #$0C
  sta $02
@done:
  at $C6E0
  rts

  at $C6E1
S23Watch:
  jsr S23Offsets
  at $C6E4
  ldx #$08
  at $C6E6
  jsr S23Box
  at $C6E9
  bcc @done
  at $C6EB
  lda #$0E
  sta $02
  lda #$1E
  sta $03
@done:
  at $C6F3
  rts

  at $C6F4
S23Delay:
  dec $03
  beq @next
  at $C6F8
  bra @done
@next:
  at $C6FA
  lda #$10
  sta $02
  lda #$07
  sta a:$00CB
  sta a:$00CC
  sta a:$00CD
  lda #$00
  sta a:$00C9
  lda #$83
  sta a:$00CA
  lda #$13
  sta a:$00C1
  stz a:$00C2
  lda #$3F
  sta $03
@done:
  at $C71F
  rts

  at $C720
S23FadeOut:
  dec $03
  bmi @end
  at $C724
  lda $03
  lsr a
  lsr a
  lsr a
  and #$07
  sta a:$00CB
  sta a:$00CC
  sta a:$00CD
  at $C734
  rts
@end:
  at $C735
  lda #$00
  sta $02
  lda #$3C
  sta $03
  stz a:$00CA
  at $C740
  rts

; offset update
  at $C741
S23Offsets:
  rep #$20
  .a16
  lda $0B
  and #$00FF
  bne @fixed
  at $C74A
  lda a:$1E5D
  clc
  adc #$F400
  sta a:$00BD
  lda a:$1E60
  clc
  adc #$0000
  sta a:$00BF
  bra @done
@fixed:
  at $C760
  stz a:$00BD
  lda #$0100
  sta a:$00BF
@done:
  at $C769
  sep #$20
  .a8
  at $C76B
  rts

; camera box test: carry clear inside box X of $E013
  at $C76C
S23Box:
  rep #$20
  .a16
  lda a:$1E5D
  sec
  sbc a:$E013,x
  bcs @out
  at $C777
  lda a:$E015,x
  sec
  sbc a:$1E5D
  bcs @out
  at $C780
  lda a:$1E60
  sec
  sbc a:$E017,x
  bcs @out
  at $C789
  lda a:$E019,x
  sec
  sbc a:$1E60
  bcs @out
  at $C792
  sep #$20
  .a8
  at $C794
  rts
@out:
  at $C795
  sep #$20
  at $C797
  rts

; colour reset
  pad_to $C799
  at $C799
S23Colours:
  rep #$20
  .a16
  stz a:$0300
  lda #$39CE
  sta a:$0302
  lda #$318C
  sta a:$0304
  lda #$294A
  sta a:$0306
  sep #$20
  .a8
  at $C7B2
  rts

; ======== T3b slot 1 object: group spawner ========
  at $C7B3
.a8
.i8
GroupRoot:
  ldx $01
  at $C7B5
  jmp ($C7B8,x)
  at $C7B8
  .word GroupState0, GroupWatch, GroupRemove
  at $C7BE
GroupState0:
  ldx $02
  at $C7C0
  jmp ($C7C3,x)
  at $C7C3
  .word GroupFirst, GroupNext
  at $C7C7
GroupFirst:
  jsl B04_SAME_TYPE
  at $C7CB
  tya
  at $C7CC
  bne GroupDelete
  at $C7CE
  lda #$02
  sta $02
  at $C7D2
  ldx $0B
  at $C7D4
  lda a:$E033,x
  at $C7D7
  sta $0E
  at $C7D9
GroupNext:
  dec $0E
  at $C7DB
  jsr GroupSpawn
  at $C7DE
  lda $0E
  at $C7E0
  bne @done
  at $C7E2
  lda #$02
  sta $01
@done:
  at $C7E6
  rts
  at $C7E7
GroupRemove:
  ldx $0B
  at $C7E9
  lda a:$E063,x
  at $C7EC
  sta $0A
  at $C7EE
  jsl B04_SAME_MAIN1
  at $C7F2
  lda #$0C
  sta $0A
  sty a:$002C
  stz a:$002D
  rep #$30
  .a16
  .i16
  ldy a:$002C
@next:
  at $C801
  dey
  dey
  bmi @end
  at $C805
  lda a:$0000,y
  tax
  stz a:$0000,x
  stz a:$0002,x
  stz a:$000E,x
  bra @next
@end:
  at $C814
  sep #$30
  .a8
  .i8
GroupDelete:
  at $C816
  jml B02_DELETE
  at $C81A
GroupWatch:
  lda $0B
  asl a
  asl a
  tax
  rep #$20
  .a16
  at $C821
  lda a:$1E5D
  at $C824
  cmp a:$E043,x
  at $C827
  bcc @leave
  at $C829
  cmp a:$E045,x
  sep #$20
  .a8
  at $C82E
  bcc @done
@leave:
  at $C830
  sep #$20
  at $C832
  lda #$04
  sta $01
@done:
  at $C836
  rts
  at $C837
GroupSpawn:
  rep #$10
  .i16
  at $C839
  jsl B02_FIND_MAIN1
  at $C83D
  bne @none
  at $C83F
  rep #$20
  .a16
  lda $0B
  and #$00FF
  tay
  sep #$20
  .a8
  at $C849
  inc a:$0000,x
  stz a:$0001,x
  at $C84F
  lda a:$E02B,y
  sta a:$000A,x
  at $C855
  lda a:$E03B,y
  clc
  adc $0E
  sta a:$000B,x
@none:
  at $C85E
  sep #$30
  .i8
  rts

; ======== the large object: entrance handler ========
  pad_to $C896
  at $C896
.a8
.i8
Entrance:
  ldx $02
  at $C898
  jmp ($C89B,x)
  at $C89B
  .word EntranceArena, EntrancePlace, EntranceWalk

; sub-state 0: arena set-up
  at $C8A1
EntranceArena:
  jsl B04_TABLE_INDEX
  at $C8A5
  beq @twelve
  at $C8A7
  bit a:$1FC8
  at $C8AA
  bvc @go
  at $C8AC
  jmp Removal
@twelve:
  at $C8AF
  lda a:$09DA
  at $C8B2
  bne EntranceDone
@go:
  at $C8B4
  jsl B04_PLAYER_HALT
  at $C8B8
  stz a:$1F54
  stz a:$1F55
  stz a:$1F56
  lda #$02
  sta $02
  lda #$00
  sta f:$7FCD90
  lda #$5F
  at $C8CD
  jsl B00_SOUND_DATA
  at $C8D1
  lda f:$001F39
  at $C8D5
  beq @windows
  at $C8D7
  lda #$27
  at $C8D9
  jsl B00_SOUND_SET
@windows:
  at $C8DD
  jsr Windows
  at $C8E0
  jsl B04_TABLE_INDEX
  at $C8E4
  bne EntranceDone
  at $C8E6
  lda #$05
  sta a:$1F18
  at $C8EB
  jsl B00_TASK1
EntranceDone:
  at $C8EF
  rtl

; sub-state 2: placement and initialisation
  at $C8F0
EntrancePlace:
  lda a:$0040
  at $C8F3
  bne EntranceDone
  at $C8F5
  jsl B02_INIT_RECORD
  at $C8F9
  lda $28
  sta a:$1F57
  stz $27
  stz $3B
  stz $3D
  stz $35
  stz $37
  lda #$06
  sta $12
  lda $11
  sta $38
  at $C910
  jsl B02_FACE_PLAYER
  at $C914
  lda a:$1FAE
  cmp #$0C
  at $C919
  beq @low
  at $C91B
  lda #$8F
  sta $08
  bra @high
@low:
  at $C921
  lda #$9F
  sta $08
@high:
  at $C925
  lda a:$1E61
  sta $09
  at $C92A
  rep #$21
  .a16
  lda #$0140
  adc a:$1E5D
  sta $05
  lda #$FE00
  sta $1A
  lda #$F0DD
  sta $31
  lda #$EA8D
  sta $20
  at $C943
  tdc
  sta a:$1F1F
  at $C947
  sep #$20
  .a8
  lda #$04
  sta $02
  sta a:$1F55
  stz $03
  stz $01
  at $C954
  lda #$05
  at $C956
  jml B04_ANIM_START

; sub-state 4: walk-in and hit-point fill
  at $C95A
EntranceWalk:
  ldx $03
  at $C95C
  jsr ($C96B,x)
  at $C95F
  jsl B02_ON_SCREEN
  at $C963
  jsl B04_ANIM_STEP
  at $C967
  jml B04_FRAME_GFX
  at $C96B
  .word WalkCompanion, WalkIn, WalkStream, WalkStream2, WalkFill

  at $C975
WalkCompanion:
  lda #$02
  tsb $3D
  lda #$02
  sta $03
  at $C97D
  jmp Companion

  at $C980
WalkIn:
  jsl B02_MOVE
  at $C984
  jsr Pacer
  at $C987
  rep #$21
  .a16
  lda a:$1E5D
  adc #$00C0                    ; the widescreen hook may widen this natively
  cmp $05
  sep #$20
  .a8
  at $C993
  bmi @done
  at $C995
  stz $3D
  lda #$04
  sta $03
  lda #$06
  at $C99D
  jsl B04_ANIM_START
@done:
  at $C9A1
  rts

  at $C9A2
WalkStream:
  lda $0F
  bpl @done
  at $C9A6
  lda #$0E
  at $C9A8
  jsl B04_ANIM_START
  at $C9AC
  lda #$06
  sta $03
@done:
  at $C9B0
  rts

  at $C9B1
WalkStream2:
  lda $0F
  bpl @done
  at $C9B5
  lda #$08
  sta $03
  lda #$02
  sta $39
@done:
  at $C9BD
  rts

  at $C9BE
WalkFill:
  dec $39
  at $C9C0
  bne @done
  at $C9C2
  lda #$02
  sta $39
  lda $27
  and #$7F
  cmp #$20
  at $C9CC
  beq @full
  at $C9CE
  inc a
  ora #$80
  sta $27
  lda #$15
  at $C9D5
  jsl B01_REQUEST
  at $C9D9
  rts
@full:
  at $C9DA
  lda #$02
  sta $01
  sta $02
  stz $03
  lda #$1E
  sta $39
  at $C9E6
  jsl B04_PLAYER_FREE
  at $C9EA
  lda f:$001F39
  at $C9EE
  beq @done
  at $C9F0
  lda #$1A
  at $C9F2
  jsl B00_SOUND_SET
@done:
  at $C9F6
  rts

; ======== sub-state handler $03:CAF9 ========
  pad_to $CAF9
  at $CAF9
Wait74:
  lda a:$09DA
  cmp #$74
  bne @other
  at $CB00
  lda $03
  beq @first
  at $CB04
  dec a
  bne @face
  at $CB07
  inc $03
  lda #$00
  at $CB0B
  jsl B04_ANIM_START
  at $CB0F
  bra @face
@first:
  at $CB11
  inc $03
  stz $26
  lda #$0E
  at $CB17
  jsl B04_ANIM_START
  at $CB1B
  bra @face
@other:
  at $CB1D
  dec $39
  bne @face
  at $CB21
  lda #$03
  sta $26
  stz $02
  stz $03
@face:
  at $CB29
  jsl B02_FACE_PLAYER
  at $CB2D
  rts

; ======== step tree $03:CB2E ========
  at $CB2E
Tree2E:
  ldx $03
  at $CB30
  jmp ($CB33,x)
  at $CB33
  .word Tree2EStart, Tree2EMove, Tree2EStop, Tree2EEnd

  at $CB3B
Tree2EStart:
  lda $0F
  bpl @done
  at $CB3F
  lda #$02
  sta $03
  lda #$02
  tsb $3D
  lda #$05
  sta $26
  lda #$05
  at $CB4D
  jsl B04_ANIM_START
@done:
  at $CB51
  rts

  at $CB52
Tree2EMove:
  jsl B02_MOVE
  at $CB56
  jsr Pacer
  at $CB59
  jsl B04_TERRAIN
  at $CB5D
  lda $2B
  bit #$03
  beq @free
  at $CB63
  lda #$04
  sta $03
  lda #$3C
  sta $39
  lda #$28
  ldx #$02
  ldy #$01
  at $CB71
  jsl B04_SHAKE
  at $CB75
  lda #$49
  at $CB77
  jsl B01_SOUND
  at $CB7B
  rts
@free:
  at $CB7C
  lda $02
  cmp #$04
  bne @done
  at $CB82
  dec $39
  bne @done
  at $CB86
  lda #$02
  sta $39
  lda #$04
  sta $03
@done:
  at $CB8E
  rts

  at $CB8F
Tree2EStop:
  dec $39
  bne Tree2EDone
  at $CB93
  lda #$06
  sta $03
  lda #$03
  trb $3D
  lda #$06
  at $CB9D
  jsl B04_ANIM_START
Tree2EDone:
  at $CBA1
  rts

  at $CBA2
Tree2EEnd:
  lda $0F
  bpl Tree2EDone
ExitSequence:
  at $CBA6
  lda #$1E
  sta $39
  lda #$00
  at $CBAC
  jsl B04_ANIM_START
  at $CBB0
  lda #$03
  sta $26
  lda #$02
  sta $02
  stz $03
  at $CBBA
  rts

; ======== step tree $03:CBBB ========
  at $CBBB
TreeBB:
  sep #$20
  ldx $03
  at $CBBF
  jmp ($CBC2,x)
  at $CBC2
  .word TreeBBStart, TreeBBLaunch, TreeBBWait, TreeBBNext

  at $CBCA
TreeBBStart:
  jsl B02_FACE_PLAYER
  at $CBCE
  lda #$03
  sta $3A
  sta $39
  lda #$02
  sta $03
  lda #$0A
  at $CBDA
  jsl B04_ANIM_START
  at $CBDE
  rts

  at $CBDF
TreeBBLaunch:
  lda $0F
  bit #$40
  beq @done
  at $CBE5
  jsr Launch
  at $CBE8
  dec $3A
  lda #$04
  sta $03
  lda #$70
  at $CBF0
  jsl B01_REQUEST
@done:
  at $CBF4
  rts

  at $CBF5
TreeBBWait:
  lda $0F
  bpl @done
  at $CBF9
  lda #$06
  sta $03
  lda #$0C
  at $CBFF
  jsl B04_ANIM_START
@done:
  at $CC03
  rts

  at $CC04
TreeBBNext:
  lda $0F
  bpl @done
  at $CC08
  jsl B02_FACE_PLAYER
  at $CC0C
  lda $3A
  beq @exit
  at $CC10
  lda #$02
  sta $03
  lda #$0A
  at $CC16
  jsl B04_ANIM_START
@done:
  at $CC1A
  rts
@exit:
  at $CC1B
  jmp ExitSequence

; ======== step tree $03:CC1E ========
  at $CC1E
Tree1E:
  ldx $03
  at $CC20
  jmp ($CC23,x)
  at $CC23
  .word Tree1EStart, Tree1EMove, Tree1ECarry, Tree1EDrop, Tree1ECount, Tree1EEnd

  at $CC2F
Tree1EStart:
  lda $0F
  bpl @done
  at $CC33
  lda #$02
  sta $03
  lda #$02
  tsb $3D
  lda #$08
  at $CC3D
  jsl B04_ANIM_START
@done:
  at $CC41
  rts

  at $CC42
Tree1EMove:
  jsl B02_MOVE
  at $CC46
  jsr Pacer
  at $CC49
  lda a:$09FF
  beq @terrain
  at $CC4E
  rep #$10
  .i16
  ldx #$09D8
  at $CC53
  jsl B04_OVERLAP
  at $CC57
  sep #$10
  .i8
  bcc @terrain
  at $CC5B
  lda #$80
  tsb $3B
  at $CC5F
  jsl B04_GRAB
  at $CC63
  jml $03CF4D                   ; the contact tail (a four-byte jump: $CC67 follows)
@terrain:
  at $CC67
  jsl B04_TERRAIN
  at $CC6B
  lda $2B
  bit #$03
  beq @done
  at $CC71
  lda #$0A
  sta $03
  lda #$03
  trb $3D
  lda #$09
  at $CC7B
  jsl B04_ANIM_START
@done:
  at $CC7F
  rts

  at $CC80
Tree1ECarry:
  jsl B02_MOVE
  at $CC84
  jsr Pacer
  at $CC87
  jsr PlacePlayer
  at $CC8A
  jsr Release
  at $CC8D
  jsl B04_TERRAIN
  at $CC91
  lda $2B
  bit #$03
  beq Tree1EDone
  at $CC97
  jsl B04_LET_GO
  at $CC9B
  lda #$80
  trb $3B
  lda #$05
  sta $26
  lda #$04
  sta $39
  lda #$08
  sta $03
Tree1EDone:
  at $CCAB
  rts

  at $CCAC
Tree1EDrop:
  jsl B02_MOVE
  at $CCB0
  jsr Pacer
  at $CCB3
  jsl B04_TERRAIN
  at $CCB7
  lda $2B
  bit #$03
  beq Tree1EDone
  at $CCBD
  lda #$80
  trb $3B
  lda #$03
  sta $26
Tree1EStop:
  at $CCC5
  lda #$0A
  sta $03
  lda #$03
  trb $3D
  lda #$09
  at $CCCF
  jsl B04_ANIM_START
  at $CCD3
  rts

  at $CCD4
Tree1ECount:
  dec $39
  beq Tree1EStop
  at $CCD8
  rts

  at $CCD9
Tree1EEnd:
  lda $0F
  bpl @done
  at $CCDD
  lda #$00
  at $CCDF
  jsl B04_ANIM_START
  at $CCE3
  lda #$1E
  sta $39
  lda #$02
  sta $02
  stz $03
@done:
  at $CCED
  rts

; ======== step tree $03:CCEE ========
  at $CCEE
TreeEE:
  ldx $03
  at $CCF0
  jmp ($CCF3,x)
  at $CCF3
  .word TreeEEStart, TreeEEWait, TreeEEEnd

  at $CCF9
TreeEEStart:
  lda $0F
  bpl TreeEEDone
  at $CCFD
  lda #$B4
  sta $39
  lda #$02
  sta $03
  at $CD05
  jsr Child
  at $CD08
  lda #$0D
  sta $28
  sta a:$1F57
  lda #$02
  at $CD11
  jsl B04_ANIM_START
TreeEEDone:
  at $CD15
  rts

  at $CD16
TreeEEWait:
  dec $39
  bne TreeEEDone
  at $CD1A
  lda #$04
  sta $03
  lda #$03
  at $CD20
  jsl B04_ANIM_START
  at $CD24
  rts

  at $CD25
TreeEEEnd:
  lda $0F
  bpl @done
  at $CD29
  lda #$3C
  sta $39
  stz $3B
  lda #$13
  sta $28
  sta a:$1F57
  at $CD36
  jmp ExitSequence
@done:
  at $CD39
  rts

; ======== sub-state handler $03:CD3A ========
  at $CD3A
Shuffle:
  dec $39
  bne @step
  at $CD3E
  lda #$1E
  sta $39
  lda #$5A
  sta $37
  lda #$02
  sta $02
  stz $03
  lda #$00
  at $CD4E
  jsl B04_ANIM_START
  at $CD52
  rts
@step:
  at $CD53
  lda $39
  and #$07
  bne @done
  at $CD59
  lda $11
  bit #$40
  rep #$20
  .a16
  beq @right
  at $CD61
  lda $05
  sec
  sbc #$0004
  sta $05
  bra @moved
@right:
  at $CD6B
  lda $05
  clc
  adc #$0004
  sta $05
@moved:
  at $CD73
  sep #$20
  .a8
  at $CD75
  jsl B04_TERRAIN
@done:
  at $CD79
  rts

; ======== closing handler ========
  at $CD7A
Closing:
  ldx $3A
  at $CD7C
  jmp ($CD7F,x)
  at $CD7F
  .word ClosingStart, ClosingCount, Removal
  at $CD85
ClosingStart:
  stz $0B
  at $CD87
  jsl B02_CLOSE_START
ClosingCount:
  at $CD8B
  jml B02_CLOSE_STEP

; removal step
  at $CD8F
Removal:
  lda #$80
  trb a:$1F3F
  at $CD94
  jsl B04_TABLE_INDEX
  at $CD98
  beq @twelve
  at $CD9A
  lda #$FF
  sta a:$1FC8
  inc a:$1F36
  bra @delete
@twelve:
  at $CDA4
  jsl B04_SOUNDS_12
  at $CDA8
  lda #$02
  tsb a:$1FDA
@delete:
  at $CDAD
  jml B02_DELETE_BARE

; companion of the entrance (continuation of step 0)
  at $CDB1
Companion:
  rep #$10
  .i16
  at $CDB3
  jsl B02_FIND_SMALL
  at $CDB7
  bne @none
  at $CDB9
  inc a:$0000,x
  lda #$1C
  sta a:$000A,x
  lda $16
  inc a
  sta a:$0016,x
  lda $18
  sta a:$0018,x
  lda #$04
  sta a:$0012,x
  stz a:$000B,x
  rep #$20
  .a16
  stz a:$001C,x
  tdc
  sta a:$001A,x
@none:
  at $CDDD
  sep #$30
  .a8
  .i8
  at $CDDF
  rts

; spawn pacer
  at $CDE0
Pacer:
  inc $35
  lda $35
  cmp #$05
  bne @done
  at $CDE8
  stz $35
  rep #$20
  .a16
  lda #$0028
  sta a:$0000
  lda #$0020
  sta a:$0002
  stz a:$0004
  lda #$00C0
  sta a:$0006
  at $CE01
  rep #$20
  at $CE03
  jsl B02_CREATE_10
@done:
  at $CE07
  rts
  .a8

; the type-$20 child of step tree $03:CCEE
  at $CE08
Child:
  rep #$10
  .i16
  at $CE0A
  jsl B02_FIND_MAIN3
  at $CE0E
  bne @none
  at $CE10
  jsr ChildInit
  at $CE13
  lda #$02
  sta a:$0036,x
  ldy #$FFE6
  lda $11
  bit #$40
  beq @right
  at $CE21
  ldy #$001A
@right:
  at $CE24
  rep #$21
  .a16
  tya
  adc $05
  sta a:$0005,x
@none:
  at $CE2C
  sep #$30
  .a8
  .i8
  at $CE2E
  rts

; one launched type-$20 object of step tree $03:CBBB
  at $CE2F
Launch:
  rep #$10
  .i16
  at $CE31
  jsl B02_FIND_MAIN3
  at $CE35
  bne @none
  at $CE37
  jsr ChildInit
  at $CE3A
  stz a:$0036,x
  inc $3B
  ldy #$FFE0
  lda $11
  bit #$40
  beq @right
  at $CE48
  ldy #$0020
@right:
  at $CE4B
  rep #$21
  .a16
  tya
  adc $05
  sta a:$0005,x
  lda $08
  sec
  sbc #$0014
  sta a:$0008,x
  lda $3A
  dec a
  asl a
  and #$0006
  tay
  lda a:$EA97,y
  sta a:$001A,x
@none:
  at $CE6A
  sep #$30
  .a8
  .i8
  at $CE6C
  rts

; type-$20 child initialiser (M1X0)
  at $CE6D
ChildInit:
  rep #$10
  .i16
  inc a:$0000,x
  lda #$20
  sta a:$000A,x
  stz a:$0001,x
  lda $18
  sta a:$0018,x
  lda $16
  inc a
  sta a:$0016,x
  lda $11
  ora $38
  clc
  adc #$02
  sta a:$0011,x
  rep #$20
  .a16
  lda $05
  sta a:$0005,x
  lda $08
  sta a:$0008,x
  tdc
  sta a:$0038,x
  sep #$20
  .a8
  at $CEA1
  rts
  .i8

; contact tail of step 2 of step tree $03:CC1E
  pad_to $CF4D
  at $CF4D
.assert * = $CF4D, error, "contact tail"
Contact:
  ldx #$00
  lda a:$1FAE
  cmp #$0C
  bne @index
  at $CF56
  ldx #$02
@index:
  at $CF58
  lda $11
  bit #$40
  rep #$20
  .a16
  beq @right
  at $CF60
  lda $05
  cmp a:$EAA1,x
  bpl @turn
  at $CF67
  bra @place
@right:
  at $CF69
  lda $05
  cmp a:$EAA1,x
  bpl @place
@turn:
  at $CF70
  lda $1A
  eor #$FFFF
  inc a
  sta $1A
  sep #$20
  .a8
  lda $11
  eor #$40
  sta $11
  lda a:$09E9
  eor #$40
  sta a:$09E9
  stz $39
@place:
  at $CF8A
  sep #$20
  at $CF8C
  jsr PlacePlayer
  at $CF8F
  lda #$04
  sta $03
  at $CF93
  rts

; player placement
  at $CF94
PlacePlayer:
  ldy #$00
  lda $11
  bit #$40
  beq @right
  at $CF9C
  ldy #$02
@right:
  at $CF9E
  rep #$21
  .a16
  lda $05
  adc a:$EA9D,y
  sta a:$09DD
  lda $08
  sec
  sbc #$0006
  sta a:$09E0
  sep #$20
  .a8
  at $CFB3
  rts

; release window
  at $CFB4
Release:
  lda a:$0A13
  and #$80
  beq @count
  at $CFBB
  inc $3A
@count:
  at $CFBD
  inc $39
  lda $39
  cmp #$1E
  bmi @done
  at $CFC5
  lda $3A
  cmp #$05
  bpl @release
  at $CFCB
  stz $39
  stz $3A
  at $CFCF
  rts
@release:
  at $CFD0
  inc $03
  inc $03
  at $CFD4
  jsl B04_LET_GO
@done:
  at $CFD8
  rts

; window set-up
  at $CFD9
Windows:
  lda #$FF
  sta a:$2126
  sta a:$2128
  stz a:$2127
  stz a:$2129
  at $CFE7
  lda #$80
  tsb a:$1F3F
  at $CFEC
  lda #$22
  sta a:$00C5
  stz a:$00C6
  stz a:$00C8
  at $CFF7
  lda #$03
  sta a:$212E
  sta a:$1FA9
  at $CFFF
  rep #$30
  .a16
  .i16
  phb
  ldx #$EAAB
  ldy #$08ED
  lda #$000D
  at $D00B
  .byte $54, $00, $06           ; MVN: $06:EAAB.. to $00:08ED..
  at $D00E
  ldx #$EAB9
  ldy #$E000
  lda #$000D
  at $D017
  .byte $54, $7F, $06           ; MVN: $06:EAB9.. to $7F:E000..
  at $D01A
  plb
  at $D01B
  ldx #$00F0
@fill:
  at $D01E
  lda #$FFFF
  sta f:$7FE100,x
  inc a
  sta f:$7FE200,x
  dex
  dex
  bpl @fill
  at $D02E
  lda #$7FF7
  sta a:$0300
  sep #$30
  .a8
  .i8
  stz a:$08ED
  stz a:$08F4
  at $D03C
  rts
