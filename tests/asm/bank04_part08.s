; Bank $04 $C07F-$C8B9 as the object library runs it: the carry-along by a moving
; object, the terrain collision driver with its side and vertical passes and position
; restore, the side-point dispatcher with its reactions, the top and floor dispatchers
; with their block tables and handlers (open blocks, ceilings, hurting blocks, flat
; floors, half and quarter slopes) and the deferring floor block, which runs on to
; $C8B9. Code that is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

PROBE         = $BE62           ; terrain probe at +$29/+$2A of the record X (near)
FLOOR_STEP    = $C97C           ; floor-contact step (near)
PHYS_SWITCH   = $C8BA           ; physics-switch floor (kinds 13, 14)
HURT_FLOOR2   = $C8D8           ; hurting floor, damage 2 (kind 62)
HURT_FLOOR7F  = $C8E4           ; hurting floor, damage $7F (kind 63)
PUSH_RIGHT    = $C92A           ; rightward push floor (kind 56)
PUSH_LEFT     = $C938           ; leftward push floor (kind 55)
SINKING       = $C95C           ; sinking floor (kind 17)
B04_DAMAGE    = $04D06F         ; player request with damage

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $C07F

; ---- $C07F: carry the player by the object's movement ----
  at $C07F
CarryPlayer:
  php
  rep #$20
  .a16
  lda $05
  sec
  sbc $22
  clc
  adc $09DD
  sta $09DD
  lda $08
  sec
  sbc $24
  clc
  adc $09E0
  sta $09E0
  sep #$20
  .a8
  plp
  at $C09D
  rtl

; ---- $C09E: carry the record of slot $0CC8 ----
  at $C09E
CarrySlot:
  php
  rep #$20
  .a16
  lda $05
  sec
  sbc $22
  clc
  adc $0CCD
  sta $0CCD
  lda $08
  sec
  sbc $24
  clc
  adc $0CD0
  sta $0CD0
  sep #$20
  .a8
  plp
  at $C0BC
  rtl

; ---- $C0BD: carry the slot's record, then its terrain collision ----
  at $C0BD
CarrySlotCollide:
  php
  rep #$20
  .a16
  lda $05
  sec
  sbc $22
  clc
  adc $0CCD
  sta $0CCD
  lda $08
  sec
  sbc $24
  clc
  adc $0CD0
  sta $0CD0
  phd
  pea $0CC8
  pld
  at $C0DD
  jsl $04C0F7
  at $C0E1
  pld
  sep #$20
  .a8
  plp
  at $C0E5
  rtl

; ---- $C0E6: terrain collision, probe only ----
  at $C0E6
ProbeOnly:
  php
  phd
  rep #$30
  .a16
  .i16
  tdc
  tax
  lda #$0000
  tcd
  lda #$0001
  sta $14
  bra ClearResult

; ---- $C0F7: terrain collision driver ----
  at $C0F7
Collide:
  php
  phd
  rep #$30
  .a16
  .i16
  lda $20
  beq CollideOut
  at $C0FF
  tdc
  tax
  lda #$0000
  tcd
  stz $14
ClearResult:
  at $C107
  lda $2B,x
  and #$FF00
  sta $2B,x
  at $C10E
  jsr SidePass
  at $C111
  jsr VerticalPass
CollideOut:
  at $C114
  pld
  plp
  at $C116
  rtl

; ---- $C117-$C1E4: vertical pass (entry $C126) ----
  at $C117
NoMove:
  lda $14
  beq Bottom
  at $C11B
  sep #$30
  .a8
  .i8
  at $C11D
  rts
  .a16
  .i16
Level:
  at $C11E
  lda $1C,x
  beq NoMove
  at $C122
  bpl Top
  at $C124
  bra Bottom
  at $C126
VerticalPass:
  lda $08,x
  cmp $24,x
  beq Level
  at $C12C
  bpl Bottom
Top:
  at $C12E
  sep #$20
  .a8
  ldy $20,x
  lda $0006,y
  sec
  sbc $0008,y
  sta $2A,x
  lda $0005,y
  bit $11,x
  bvc @t1
  at $C142
  eor #$FF
  inc a
@t1:
  at $C145
  sta $29,x
  at $C147
  jsr TopDispatch
  at $C14A
  bne TopDone
  at $C14C
  ldy $20,x
  lda $0005,y
  bit $11,x
  bvc @t2
  at $C155
  eor #$FF
  inc a
@t2:
  at $C158
  sec
  sbc $0007,y
  sta $29,x
  at $C15E
  jsr TopDispatch
  at $C161
  bne TopDone
  at $C163
  ldy $20,x
  lda $0005,y
  bit $11,x
  bvc @t3
  at $C16C
  eor #$FF
  inc a
@t3:
  at $C16F
  clc
  adc $0007,y
  sta $29,x
  at $C175
  jsr TopDispatch
TopDone:
  at $C178
  rep #$30
  .a16
  .i16
  at $C17A
  rts
Bottom:
  at $C17B
  sep #$20
  .a8
  ldy #$0004
  lda $1F2E
  beq @deep
  at $C185
  ldy #$0006
@deep:
  at $C188
  lda $2F,x
  beq @flag
  at $C18C
  ldy #$0000
@flag:
  at $C18F
  tya
  ora #$80
  sta $08
  ldy $20,x
  lda $0006,y
  clc
  adc $0008,y
  sta $2A,x
  lda $0005,y
  bit $11,x
  bvc @b1
  at $C1A6
  eor #$FF
  inc a
@b1:
  at $C1A9
  sta $29,x
  at $C1AB
  jsr FloorDispatch
  at $C1AE
  bne BottomDone
  at $C1B0
  lda $08
  and #$7F
  sta $08
  ldy $20,x
  lda $0005,y
  bit $11,x
  bvc @b2
  at $C1BF
  eor #$FF
  inc a
@b2:
  at $C1C2
  sec
  sbc $0007,y
  sta $29,x
  at $C1C8
  jsr FloorDispatch
  at $C1CB
  bne BottomDone
  at $C1CD
  ldy $20,x
  lda $0005,y
  bit $11,x
  bvc @b3
  at $C1D6
  eor #$FF
  inc a
@b3:
  at $C1D9
  clc
  adc $0007,y
  sta $29,x
  at $C1DF
  jsr FloorDispatch
BottomDone:
  at $C1E2
  rep #$30
  .a16
  .i16
  at $C1E4
  rts

; ---- $C1E5: side pass ----
  at $C1E5
SidePass:
  rep #$30
  .a16
  .i16
  sec
  lda $05,x
  sbc $22,x
  sta $00
  sep #$20
  .a8
  beq SideDone
  at $C1F2
  ldy $20,x
  lda $0005,y
  bit $11,x
  bvc @centre
  at $C1FB
  eor #$FF
  inc a
@centre:
  at $C1FE
  bit $00
  bpl @right
  at $C202
  sec
  sbc $0007,y
  bra @edge
@right:
  at $C208
  clc
  adc $0007,y
@edge:
  at $C20C
  sta $29,x
  lda $0006,y
  sta $2A,x
  at $C213
  jsr SideDispatch
  at $C216
  bne SideDone
  at $C218
  ldy $20,x
  lda $0006,y
  sec
  sbc $0008,y
  clc
  adc $0009,y
  sta $2A,x
  at $C227
  jsr SideDispatch
  at $C22A
  bne SideDone
  at $C22C
  ldy $20,x
  lda $0006,y
  clc
  adc $0008,y
  sec
  sbc $0009,y
  sta $2A,x
  at $C23B
  jsr SideDispatch
SideDone:
  at $C23E
  rep #$30
  .a16
  .i16
  at $C240
  rts

; ---- $C241: put the saved position back in the probe-only mode ----
  at $C241
Restore:
  .a8
  .i16
  lda $14
  beq @out
  at $C245
  ldy $10
  sty $05,x
  ldy $12
  sty $08,x
@out:
  at $C24D
  rts

; ---- $C24E: side-point dispatcher ----
  at $C24E
SideDispatch:
  jsr PROBE
  at $C251
  ldy $05,x
  sty $10
  ldy $08,x
  sty $12
  sta $2D,x
  stx $2C
  xba
  lda #$00
  xba
  and #$3F
  asl a
  tax
  at $C265
  jsr (SideTable,x)
  at $C268
  php
  ldx $2C
  lda #$01
  bit $29,x
  bpl @bit
  at $C271
  lda #$02
@bit:
  at $C273
  plp
  beq @none
  at $C276
  bmi @clear
@set:
  at $C278
  ora $2B,x
  sta $2B,x
@restore:
  at $C27C
  jsr Restore
  at $C27F
  lda #$01
  at $C281
  rts
@none:
  at $C282
  eor #$FF
  and $2B,x
  sta $2B,x
  at $C288
  jsr Restore
  at $C28B
  lda #$00
  at $C28D
  rts
@clear:
  at $C28E
  eor #$FF
  and $2B,x
  sta $2B,x
  bra @restore

  at $C296
SideTable:
  .repeat 17
  .word NoContact
  .endrepeat
  .word HalfStepBack
  .repeat 33
  .word NoContact
  .endrepeat
  .repeat 11
  .word Wall
  .endrepeat
  .word HurtWall2
  .word HurtWall7F

; ---- $C316: wall reaction ----
  at $C316
Wall:
  ldx $2C
  stz $01
  lda #$11
  sec
  sbc $0C
  bit $29,x
  bmi @push
  at $C323
  dec $01
  lda $0C
  eor #$FF
  inc a
@push:
  at $C32A
  clc
  adc $05,x
  sta $05,x
  lda $06,x
  adc $01
  sta $06,x
  at $C335
  lda $1F2E
  beq @done
  at $C33A
  rep #$20
  .a16
  stz $A7,x
  lda $B4,x
  eor #$FFFF
  inc a
  sta $B4,x
  sep #$20
  .a8
@done:
  at $C348
  lda #$01
  rts

; ---- $C34B: half step back toward the previous X ----
  at $C34B
HalfStepBack:
  rep #$20
  .a16
  ldx $2C
  ldy #$0001
  lda $22,x
  cmp $05,x
  bcs @step
  at $C358
  ldy #$0000
@step:
  at $C35B
  sty $06
  clc
  adc $05,x
  lsr a
  bcc @store
  at $C363
  clc
  adc $06
@store:
  at $C366
  sta $05,x
  sep #$20
  .a8
  ldx $1F2E
  beq @done
  at $C36F
  lda #$08
  tsb $0A56
@done:
  at $C374
  lda #$FF
  rts

; ---- $C377, $C383: hurting walls, damage 2 and $7F ----
  at $C377
HurtWall2:
  lda $1F2E
  beq HurtWall
  at $C37C
  lda #$02
  sta $09FE
  bra HurtWall
  at $C383
HurtWall7F:
  lda $1F2E
  beq HurtWall
  at $C388
  lda #$7F
  sta $09FE
HurtWall:
  at $C38D
  jsr Wall
  at $C390
  lda $1F2E
  beq @done
  at $C395
  lda $09E9
  and #$40
  sta $1F2D
  stz $A7,x
  stz $A8,x
  stz $B4,x
  stz $B5,x
  lda $0A62
  bne @done
  at $C3AA
  jsl B04_DAMAGE
  at $C3AE
  rep #$10
@done:
  at $C3B0
  lda #$01
  rts

; ---- $C3B3: top-contact dispatcher ----
  at $C3B3
TopDispatch:
  lda #$F7
  and $2B,x
  sta $2B,x
  at $C3B9
  jsr PROBE
  at $C3BC
  ldy $05,x
  sty $10
  ldy $08,x
  sty $12
  sta $2E,x
  stx $2C
  xba
  lda #$00
  xba
  and #$3F
  asl a
  tax
  at $C3D0
  jsr (TopTable,x)
  at $C3D3
  beq @none
  at $C3D5
  ldx $2C
  lda #$08
  ora $2B,x
  sta $2B,x
  at $C3DD
  jsr Restore
  at $C3E0
  lda #$01
  rts
@none:
  at $C3E3
  ldx $2C
  at $C3E5
  jsr Restore
  at $C3E8
  rts

  at $C3E9
TopTable:
  .word OpenTop
  .repeat 12
  .word NoContact
  .endrepeat
  .word SwitchTop, SwitchTop
  .word OpenTop, OpenTop
  .word Kind17Top
  .repeat 33
  .word NoContact
  .endrepeat
  .repeat 11
  .word Ceiling
  .endrepeat
  .word HurtTop2
  .word HurtTop7F

; ---- $C469: open block from below ----
  at $C469
OpenTop:
  lda $1F2E
  beq @done
  at $C46E
  lda #$01
  trb $0A48
  lda #$40
  sta $09F6
  ldy #$FA80
  sty $0A37
@done:
  at $C47E
  lda #$00
  rts

; ---- $C481: ceiling snap ----
  at $C481
Ceiling:
  ldx $2C
  lda #$11
  sec
  sbc $0E
  clc
  adc $08,x
  sta $08,x
  lda $09,x
  adc #$00
  sta $09,x
  lda #$01
  rts

; ---- $C496: physics-switch block from below ----
  at $C496
SwitchTop:
  lda $1F2E
  beq @done
  at $C49B
  lda #$01
  tsb $0A48
  lda #$21
  sta $09F6
  ldy #$FD40
  sty $0A37
  ldy #$FF00
  sty $0A39
@done:
  at $C4B1
  lda #$00
  rts

; ---- $C4B4: kind 17 from below ----
  at $C4B4
Kind17Top:
  lda #$63
  sta $1E
  lda #$00
  rts

; ---- $C4BB, $C4C7: hurting ceilings, damage 2 and $7F ----
  at $C4BB
HurtTop2:
  lda $1F2E
  beq HurtTop
  at $C4C0
  lda #$02
  sta $09FE
  bra HurtTop
  at $C4C7
HurtTop7F:
  lda $1F2E
  beq HurtTop
  at $C4CC
  lda #$7F
  sta $09FE
HurtTop:
  at $C4D1
  jsr Ceiling
  at $C4D4
  lda $1F2E
  beq @done
  at $C4D9
  lda $09E9
  and #$40
  sta $1F2D
  stz $A7,x
  stz $A8,x
  stz $B4,x
  stz $B5,x
  lda $0A62
  bne @done
  at $C4EE
  jsl B04_DAMAGE
  at $C4F2
  rep #$10
@done:
  at $C4F4
  lda #$01
  rts

; ---- $C4F7: floor dispatcher (re-entry $C519) ----
  at $C4F7
FloorDispatch:
  lda $2A,x
  pha
  lda $08
  and #$7F
  clc
  adc $2A,x
  sta $2A,x
  at $C503
  jsr PROBE
  at $C506
  sta $2E,x
  sta $18
  xba
  lda #$00
  xba
  and #$3F
  asl a
  tay
  sty $28
  stx $2C
  pla
  sta $2A,x
  at $C519
FloorReentry:
  ldx $2C
  lda #$FB
  and $2B,x
  sta $2B,x
  stz $01
  stz $03
  lda $2A,x
  sta $02
  bpl @offset
  at $C52B
  dec $03
@offset:
  at $C52D
  ldy $05,x
  sty $10
  ldy $08,x
  sty $12
  ldx $28
  at $C537
  jsr (FloorTable,x)
  at $C53A
  beq @none
  at $C53C
  ldx $2C
  lda #$04
  ora $2B,x
  sta $2B,x
  at $C544
  jsr FLOOR_STEP
  at $C547
  jsr Restore
  at $C54A
  lda #$01
  rts
@none:
  at $C54D
  ldx $2C
  at $C54F
  jsr Restore
  at $C552
  rts

  at $C553
FloorTable:
  .word OpenFloor                                  ; 0
  .word RiseLow, RiseHigh, FallLow, FallHigh       ; 1-4
  .word Quarter5, Quarter6, Quarter7, Quarter8     ; 5-8
  .word Quarter9, Quarter10, Quarter11, Quarter12  ; 9-12
  .word PHYS_SWITCH, PHYS_SWITCH                   ; 13, 14
  .word OpenFloor, OpenFloor                       ; 15, 16
  .word SINKING                                    ; 17
  .word NoContact                                  ; 18
  .word FlatFloor                                  ; 19
  .repeat 31
  .word NoContact                                  ; 20-50
  .endrepeat
  .repeat 4
  .word FlatFloor                                  ; 51-54
  .endrepeat
  .word PUSH_LEFT                                  ; 55
  .word PUSH_RIGHT                                 ; 56
  .word Deferring, Deferring                       ; 57, 58
  .word FlatFloor, FlatFloor, FlatFloor            ; 59-61
  .word HURT_FLOOR2                                ; 62
  .word HURT_FLOOR7F                               ; 63

; ---- $C5D3: open block from above ----
  at $C5D3
OpenFloor:
  lda $1F2E
  beq @done
  at $C5D8
  lda #$01
  trb $0A48
  lda #$40
  sta $09F6
  ldy #$FA80
  sty $0A37
@done:
  at $C5E8
  lda #$00
  rts

; ---- $C5EB: flat floor block ----
  at $C5EB
FlatFloor:
  ldx $2C
  lda $0E
  sta $00
  stz $01
  rep #$21
  .a16
  lda $1F2E
  and #$00FF
  beq @snap
  at $C5FD
  bit $17
  bpl @still
  at $C601
  lda $B4,x
  bne @keep
  at $C605
  lda $A7,x
  bne @keep
  at $C609
  lda $1A,x
@keep:
  at $C60B
  sta $B4,x
  bra @adjust
@still:
  at $C60F
  stz $B4,x
@adjust:
  at $C611
  stz $A7,x
@snap:
  at $C613
  lda $08
  and #$007F
  clc
  adc $08,x
  sec
  sbc $00
  sta $08,x
  sep #$20
  .a8
  stz $2F,x
  lda #$01
  at $C626
  rts

; ---- $C627-$C6AA: rising half slopes ----
  at $C627
RiseLow:
  lda $08
  bmi @probe
  at $C62B
  jmp NoContact
@probe:
  at $C62E
  lda $0C
  lsr a
  sta $00
  lda #$10
  sec
  sbc $00
  cmp $0E
  bcc RiseContact
  at $C63C
  jmp NoContact
  at $C63F
RiseHigh:
  lda $08
  bmi @probe
  at $C643
  jmp NoContact
@probe:
  at $C646
  lda $0C
  lsr a
  clc
  adc #$08
  sta $00
  lda #$10
  sec
  sbc $00
  cmp $0E
  bcc RiseContact
  at $C657
  jmp NoContact
RiseContact:
  at $C65A
  rep #$21
  .a16
  ldx $2C
  lda $0A
  adc #$000F
  sec
  sbc $00
  sec
  sbc $02
  sta $08,x
  lda $1F2E
  and #$00FF
  beq @push
  at $C673
  bit $17
  bpl @still
  at $C677
  lda $A7,x
  sec
  sbc #$0400
  cmp #$FC00
  bpl @store
  at $C682
  lda #$FC00
@store:
  at $C685
  sta $A7,x
  stz $B4,x
  bra @push
@still:
  at $C68B
  stz $A7,x
  stz $B4,x
@push:
  at $C68F
  bit $17
  bvc @done
  at $C693
  lda $04,x
  clc
  adc #$FEE0
  sta $04,x
  sep #$20
  .a8
  lda $06,x
  adc #$FF
  sta $06,x
  at $C6A3
  jsr SidePass
@done:
  at $C6A6
  sep #$20
  .a8
  lda #$01
  at $C6AA
  rts

; ---- $C6AB-$C715: falling half slopes ----
  at $C6AB
FallLow:
  lda $08
  at $C6AD
  bpl NoContact
  at $C6AF
  lda $0C
  lsr a
  clc
  adc #$08
  sta $00
  cmp $0E
  at $C6B9
  bcs NoContact
  at $C6BB
  bra FallContact
  at $C6BD
FallHigh:
  lda $08
  at $C6BF
  bpl NoContact
  at $C6C1
  lda $0C
  lsr a
  sta $00
  cmp $0E
  at $C6C8
  bcs NoContact
FallContact:
  at $C6CA
  rep #$21
  .a16
  ldx $2C
  lda $0A
  adc $00
  sbc $02
  sta $08,x
  lda $1F2E
  and #$00FF
  beq @push
  at $C6DE
  bit $17
  bpl @still
  at $C6E2
  lda $A7,x
  clc
  adc #$0400
  cmp #$0400
  bmi @store
  at $C6ED
  lda #$0400
@store:
  at $C6F0
  sta $A7,x
  stz $B4,x
  bra @push
@still:
  at $C6F6
  stz $A7,x
  stz $B4,x
@push:
  at $C6FA
  bit $17
  bvc @done
  at $C6FE
  lda $04,x
  clc
  adc #$0120
  sta $04,x
  sep #$20
  .a8
  lda $06,x
  adc #$00
  sta $06,x
  at $C70E
  jsr SidePass
@done:
  at $C711
  sep #$20
  .a8
  lda #$01
  at $C715
  rts

; ---- $C716: no contact ----
  at $C716
NoContact:
  lda #$00
  rts

; ---- $C719-$C78C: rising quarter slopes (bases 16, 12, 8, 4) ----
  at $C719
Quarter5:
  lda #$10
  bra RiseQuarter
  at $C71D
Quarter6:
  lda #$0C
  bra RiseQuarter
  at $C721
Quarter7:
  lda #$08
  bra RiseQuarter
  at $C725
Quarter8:
  lda #$04
RiseQuarter:
  at $C727
  sta $06
  stz $07
  lda $08
  bpl NoContact
  at $C72F
  lda $0C
  lsr a
  lsr a
  sta $00
  lda $06
  sec
  sbc $00
  cmp $0E
  bcs NoContact
  at $C73E
  rep #$21
  .a16
  ldx $2C
  lda $0A
  adc $06
  sbc $00
  sec
  sbc $02
  sta $08,x
  lda $1F2E
  and #$00FF
  beq @push
  at $C755
  bit $17
  bpl @still
  at $C759
  lda $A7,x
  clc
  adc #$FC00
  cmp #$FC00
  bpl @store
  at $C764
  lda #$FC00
@store:
  at $C767
  sta $A7,x
  stz $B4,x
  bra @push
@still:
  at $C76D
  stz $A7,x
  stz $B4,x
@push:
  at $C771
  bit $17
  bvc @done
  at $C775
  lda $04,x
  clc
  adc #$FF00
  sta $04,x
  sep #$20
  .a8
  lda $06,x
  sbc #$00
  sta $06,x
  at $C785
  jsr SidePass
@done:
  at $C788
  sep #$20
  .a8
  lda #$01
  rts

; ---- $C78D-$C7FE: falling quarter slopes (bases 12, 8, 4, 0) ----
  at $C78D
Quarter9:
  lda #$0C
  bra FallQuarter
  at $C791
Quarter10:
  lda #$08
  bra FallQuarter
  at $C795
Quarter11:
  lda #$04
  bra FallQuarter
  at $C799
Quarter12:
  lda #$00
FallQuarter:
  at $C79B
  sta $06
  stz $07
  lda $08
  bpl @none
  at $C7A3
  lda $0C
  lsr a
  lsr a
  clc
  adc $06
  sta $00
  cmp $0E
  bcs @none
  at $C7B0
  rep #$21
  .a16
  ldx $2C
  lda $0A
  adc $00
  sbc $02
  sta $08,x
  lda $1F2E
  and #$00FF
  beq @push
  at $C7C4
  bit $17
  bpl @still
  at $C7C8
  lda $A7,x
  clc
  adc #$0400
  cmp #$0400
  bmi @store
  at $C7D3
  lda #$0400
@store:
  at $C7D6
  sta $A7,x
  stz $B4,x
  bra @push
@still:
  at $C7DC
  stz $A7,x
  stz $B4,x
@push:
  at $C7E0
  bit $17
  bvc @done
  at $C7E4
  lda $04,x
  clc
  adc #$0100
  sta $04,x
  sep #$20
  .a8
  lda $06,x
  adc #$00
  sta $06,x
  at $C7F4
  jsr SidePass
@done:
  at $C7F7
  sep #$20
  .a8
  lda #$01
  rts
@none:
  at $C7FC
  lda #$00
  at $C7FE
  rts

; ---- $C7FF-$C8B9: deferring floor block (kinds 57, 58) ----
  at $C7FF
Deferring:
  lda $08
  and #$7F
  sta $00
  stz $01
  rep #$21
  .a16
  ldx $2C
  lda $08,x
  adc $00
  sec
  sbc #$0010
  sta $08,x
  sep #$20
  .a8
  lda $18
  sta $1A
  at $C81B
  jsr PROBE
  at $C81E
  sta $2E,x
  sta $18
  xba
  lda #$00
  xba
  and #$3F
  asl a
  tay
  sty $28
  lda $08
  bmi @primary
  at $C830
  lda $08
  and #$7F
  sta $00
  stz $01
  rep #$21
  .a16
  ldx $2C
  lda $08,x
  adc #$0010
  sec
  sbc $00
  sta $08,x
  sep #$20
  .a8
  bit $18
  bpl @push
  at $C84C
  lda $1F2E
  beq @push
  at $C851
  lda $1A
  and #$3F
  cmp #$3A
  rep #$21
  .a16
  bne @left
  at $C85B
  lda $A7,x
  adc #$0040
  cmp #$0400
  bmi @store
  at $C865
  lda #$0400
  bra @store
@left:
  at $C86A
  lda $A7,x
  adc #$FFC0
  cmp #$FC00
  bpl @store
  at $C874
  lda #$FC00
@store:
  at $C877
  sta $A7,x
  stz $B4,x
  sep #$20
  .a8
@push:
  at $C87D
  bit $1A
  bvc @flat
  at $C881
  lda $1A
  and #$3F
  cmp #$3A
  bne @pushleft
  at $C889
  jmp PUSH_RIGHT
@pushleft:
  at $C88C
  jmp PUSH_LEFT
@flat:
  at $C88F
  jmp @snap
@primary:
  at $C892
  lda #$80
  sta $0E
  at $C896
  jsr FloorReentry
  at $C899
  lda #$01
  rts
@snap:
  at $C89C
  ldx $2C
  lda $0E
  sta $00
  stz $01
  rep #$21
  .a16
  lda $08
  and #$007F
  clc
  adc $08,x
  sec
  sbc $00
  sta $08,x
  sep #$20
  .a8
  stz $2F,x
  lda #$01
  at $C8B9
  rts

  pad_to $10000
