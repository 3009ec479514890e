; Bank $01 $A800-$AFFF as the game's handler trees run it: the further states of
; slot 13 with its subroutines and shared tails, the trees of slots 14 and 17
; and the player-state test. Every routine is entered with D = its object record. Code that is
; not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B01_MIRROR_H    = $018CA4       ; negate A when the object faces right
B01_SOUND       = $01802B       ; sound request A
B02_ON_SCREEN   = $02D636       ; on-screen test, writes +$0E
B02_FREE_SMALL  = $02D859       ; free record of the small object list
B02_DELETE      = $02D933       ; delete the 64-byte record
B04_RANDOM      = $04BE35       ; random number in A
HALF_X_SPEED    = $06E18E       ; half the X speed of a spawned record, by 4 n
Y_SPEED         = $06E110       ; Y speed of a spawned record, by 4 n
B02_MOVE_ACCEL8 = $02D6F8       ; motion step with the byte accelerations
B02_MOVE_X      = $02D7F3       ; horizontal motion step
B02_SPAWN       = $02D9A8       ; create a record of type $37 and sub-type A
B04_ANIM_START  = $04B967       ; start entry A of the animation +$16
B04_ANIM_STEP   = $04B94A       ; advance the animation stream
B04_COLLIDE     = $04C0F7       ; terrain collision, result in +$2B
B04_CHILD       = $04D757       ; child record at +$33/+$35
S13_GRAVITY     = $06BA1E       ; slot 13: Y acceleration by variant
S13_BOUNCE      = $06BA20       ; slot 13: Y speed word by variant
S13_FLOOR       = $06BA2A       ; slot 13: lowest Y speed word by variant
S13_CLOSE_SOUND = $BA31         ; data bank: the sound request of the closing records
B01_PLACE       = $018B99       ; place the object relative to the player
B02_MOVE        = $02D78E       ; motion step
B02_MOVE_ACCEL  = $02D7C2       ; accelerations applied, then the motion step
B02_FREE_MAIN   = $02D8C4       ; free record of $10D8-$1317
B04_PROBE       = $04BE4F       ; terrain attribute at the record's point, in A
B04_EFFECT      = $04D6E0       ; spawn the standard effect at the object
B01_CLAIM       = $A331         ; claim a slot of $1F64 (the position-list routines)
B01_PARTNER_GO  = $B025         ; slot 17: whether the partner may be flown to; carry set
B04_FRAME_GFX   = $04BCA2       ; queue the object's frame graphics
B04_OVERLAP     = $04CC5C       ; hitbox overlap of D's record and the record at X; carry set
B04_DIRECTION   = $04D323       ; direction from ($0000,$0002) to ($0004,$0006)
B04_LANDING     = $04D2A5       ; slot 17: carry set while the landing goes on
B04_CHARGE      = $04A556       ; charge the player's counter
S17_OFFSETS     = $BA62         ; data bank: slot 17 offsets from the player, X and Y words
S14_PATTERN     = $BA36         ; data bank: slot 14 motion rows by pattern
FRAME_SOUNDS    = $BA2E         ; data bank: sound request by frame number - 1

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $A80E

; ---- T5 slot 13 ----
  at $A80E
Slot13Rebound:
  .a8
  .i8
  lda #$08
  sta $30
  at $A812
Slot13Bounce:
  stz $1F
  ldx $39
  lda f:S13_GRAVITY,x
  sta $1E
  lda $3B
  bne Slot13Close
  jsr Slot13Records
  lda #$02
  sta $3B
  sta $01
  lda #$04
  sta $02
  lda #$05
  jsl B04_ANIM_START
  rep #$30
  .a16
  .i16
  lda $1A
  eor #$FFFF
  inc a
  sta $1A
  and #$C000
  sta $3E
  lda $1A
  lsr a
  lsr a
  ora $3E
  sta $1A
  lda $39
  and #$00FF
  asl a
  tax
  lda f:S13_BOUNCE,x
  sta $1C
  lda f:S13_FLOOR,x
  sta $3C
  lda #$B9EA
  sta $20
  jmp Slot13Tail
  .a8
  .i8

  pad_to $A869
  at $A869
Slot13Child:
  jsl B04_CHILD
  lda #$08
  sta $30
  at $A871
Slot13Close:
  lda #$0A
  sta $01
  rtl

  pad_to $A878
  at $A878
Slot13Fall:
  jsl B02_MOVE_ACCEL8
  rep #$20
  .a16
  lda $3C
  cmp $1C
  bmi @kept
  sta $1C
@kept:
  sep #$20
  .a8
  jsl B04_COLLIDE
  lda $2B
  and #$04
  beq @tail
  inc $02
  inc $02
@tail:
  jmp Slot13Tail

  at $A899
Slot13FirstAnim:
  jsl B04_COLLIDE
  lda $2B
  and #$04
  beq Slot13Closing
  jsl B04_ANIM_STEP
  jsr FrameSound
  lda $0F
  bpl @tail
  inc $02
  inc $02
  lda $39
  asl a
  sta $3E
  clc
  adc #$06
  jsl B04_ANIM_START
@tail:
  jmp Slot13Tail

  at $A8C1
Slot13SecondAnim:
  jsl B04_COLLIDE
  lda $2B
  and #$04
  bne @standing
  jmp Slot13Closing
@standing:
  jsl B04_ANIM_STEP
  jsr FrameSound
  lda $0F
  bpl @tail
  inc $02
  inc $02
  lda #$F0
  sta $3A
  rep #$20
  .a16
  lda $39
  and #$000F
  asl a
  sta a:$0002
  asl a
  asl a
  clc
  adc a:$0002
  adc #$BA08
  sta $20
  .a8
@tail:
  jmp Slot13Tail

  at $A8FA
Slot13Wait:
  lda $3A
  beq Slot13Closing
  dec $3A
  jsl B04_COLLIDE
  lda $2B
  and #$04
  beq Slot13Closing
  jmp Slot13Tail

  at $A90D
Slot13Closing:
  lda #$0A
  sta $01
  jsr Slot13Records
  rtl

  at $A915
Slot13Shake:
  dec $3A
  bne @shake
  lda #$0A
  sta $01
  rtl
@shake:
  rep #$20
  .a16
  lda $1A
  eor #$FFFF
  inc a
  sta $1A
  jsl B02_MOVE_X
  jsl B04_ANIM_STEP
  jmp Slot13Tail
  .a8

  at $A933
Slot13Delete:
  dec a:$0A0D
  jml B02_DELETE

  at $A93A
Slot13Records:
  php
  sep #$20
  lda $12
  sta a:$0000
  lda #$2B
  sta a:$0001
  lda #$04
  jsl B02_SPAWN
  jsl B02_SPAWN
  jsl B02_SPAWN
  jsl B02_SPAWN
  lda S13_CLOSE_SOUND
  jsl B01_SOUND
  plp
  rts

  at $A962
Slot13Spawn:
  php
  sep #$20
  rep #$10
  .i16
  jsl B02_FREE_SMALL
  bne @done
  inc a:$0000,x
  lda #$0C
  sta a:$000A,x
  lda #$42
  sta a:$000B,x
  lda $11
  and #$F1
  sta a:$0011,x
  lda #$10
  jsl B01_MIRROR_H
  sta a:$001F,x
  lda #$F0
  sta a:$001E,x
  rep #$20
  .a16
  lda #$000C
  jsl B01_MIRROR_H
  clc
  adc $05
  sta a:$0005,x
  lda $08
  sta a:$0008,x
  txy
  jsl B04_RANDOM
  and #$0003
  clc
  adc #$0007
  bit $10
  bvc @facing
  clc
  adc #$0010
@facing:
  asl a
  asl a
  tax
  lda f:HALF_X_SPEED,x
  asl a
  sta a:$001A,y
  lda f:Y_SPEED,x
  sta a:$001C,y
@done:
  plp
  .a8
  .i8
  rts

  at $A9CB
Slot13Tail:
  sep #$30
  jsl B02_ON_SCREEN
  lda $0E
  bne @on
  lda #$0A
  sta $01
@on:
  lda $0F
  sta $37
  rtl

  at $A9DE
FrameSound:
  lda $0F
  bit #$7F
  beq @done
  cmp $37
  beq @done
  and #$7F
  dec a
  tax
  lda FRAME_SOUNDS,x
  bmi @done
  jsl B01_SOUND
@done:
  rts
  at $A9F6

; ---- T5 slot 14 ----
Slot14:
  ldx $01
  at $A9F8
  jmp ($A9FB,x)
  at $A9FB
  .word Slot14Start, Slot14Run, Slot14KnockedUp, Slot14Hit, Slot14Hit, Slot14End

  at $AA07
Slot14Start:
  lda #$02
  sta $01
  stz $03
  lda #$FF
  sta $10
  lda #$07
  sta $27
  stz $18
  lda #$02
  sta $12
  stz $30
  lda a:$09E9
  ora #$06
  sta $11
  lda $0B
  cmp #$81
  beq @timers
  jsl B01_PLACE
  jsr Slot14PartnerCheck
  lda $0B
  bne @partner
  lda #$40
  tsb $00
  bra @timers
@partner:
  jsr Slot14Partner
@timers:
  lda #$3C
  sta $3A
  sta $37
  jsr Slot14Row
  lda #$13
  sta $16
  lda #$0D
  jsl B04_ANIM_START
  stz $29
  stz $2A
  jsl B04_PROBE
  cmp #$0D
  beq @water
  cmp #$0E
  beq @water
  rep #$20
  .a16
  lda #$FD00
  sta $3E
  bra @limit
  .a8
@water:
  rep #$20
  .a16
  lda #$FC00
  sta $3E
@limit:
  lda #$BA32
  sta $20
  lda #$E5A5
  sta $31
  jml B02_ON_SCREEN
  .a8
  at $AA7F
Slot14Partner:
  php
  sep #$20
  rep #$10
  .i16
  jsl B02_FREE_MAIN
  beq @found
  plp
  sec
  rts
@found:
  inc a:$0A0D
  lda #$01
  sta a:$0000,x
  lda $0A
  sta a:$000A,x
  lda #$81
  sta a:$000B,x
  lda $11
  sta a:$0011,x
  stz a:$0001,x
  rep #$20
  .a16
  lda $05
  sta a:$0005,x
  lda $08
  sta a:$0008,x
  plp
  .a8
  .i8
  clc
  rts

  at $AAB6
Slot14Run:
  ldx $02
  at $AAB8
  jmp ($AABB,x)
  at $AABB
  .word Slot14Pattern, Slot14Hover, Slot14Leave, Slot14HitPattern, Slot14Restart

  at $AAC5
Slot14HitPattern:
  dec $30
  bne Slot14Pattern
  bra Slot14LeaveSetUp

  at $AACB
Slot14Restart:
  dec $02
  dec $02
  stz $03
  jsr Slot14Row

  at $AAD4
Slot14Pattern:
  dec $37
  jsl B02_MOVE
  dec $3B
  bne @end
  inc $03
  jsr Slot14Row
  bcc @end
  inc $02
  inc $02
  lda #$00
  jsl B04_ANIM_START
@end:
  bra Slot14FrameEnd

  at $AAF1
Slot14Hover:
  dec $37
  bne Slot14HoverEnd
  at $AAF5
Slot14LeaveSetUp:
  lda #$04
  sta $02
  lda #$20
  jsl B01_MIRROR_H
  sta $1F
  stz $1E
  stz $1A
  stz $1B
  stz $1C
  stz $1D
  lda #$01
  jsl B04_ANIM_START
  lda #$44
  jsl B01_SOUND
Slot14HoverEnd:
  bra Slot14FrameEnd

  at $AB19
Slot14Leave:
  rep #$20
  .a16
  jsl B02_MOVE_ACCEL
  bit $10
  bvs @right
  lda $3E
  cmp $1A
  bpl Slot14FrameEnd
  bra @limit
@right:
  lda $3E
  cmp $1A
  bmi Slot14FrameEnd
@limit:
  lda $3E
  sta $1A

  at $AB35
Slot14FrameEnd:
  sep #$20
  .a8
  lda $3A
  beq @screen
  dec $3A
  bne @screen
  lda #$40
  trb $00
@screen:
  lda $0E
  bne @on
  lda #$0A
  sta $01
  rtl
@on:
  jsl B04_ANIM_STEP
  jml B02_ON_SCREEN

  at $AB54
Slot14PartnerCheck:
  php
  sep #$20
  .a8
  lda a:$0A0D
  cmp #$03
  bpl @none
  rep #$30
  .a16
  .i16
  tdc
  cmp #$1158
  bne @not_third
  ldx #$0000
  ldy #$0040
  bra @test
@not_third:
  cmp #$1118
  bne @first
  ldx #$0000
  ldy #$0080
  bra @test
@first:
  ldx #$0040
  ldy #$0080
@test:
  sep #$20
  .a8
  lda $10D8,x
  and #$40
  bne @one
  lda $10D8,y
  and #$40
  beq @none
@one:
  lda #$01
  sta $0B
  bra @done
@none:
  stz $0B
@done:
  plp
  .a8
  .i8
  rts
  at $AB9B
Slot14Row:
  sep #$30
  lda $03
  asl a
  asl a
  clc
  adc $03
  sta a:$0000
  stz a:$0001
  lda $0B
  and #$03
  tax
  lda S14_PATTERN,x
  clc
  adc a:$0000
  tax
  rep #$20
  .a16
  lda S14_PATTERN+1,x
  jsl B01_MIRROR_H
  sta $1A
  lda S14_PATTERN+3,x
  bit $0A
  bpl @up
  eor #$FFFF
  inc a
@up:
  sta $1C
  sep #$20
  .a8
  lda S14_PATTERN,x
  bne @row
  sec
  rts
@row:
  sta $3B
  clc
  rts

  at $ABDC
Slot14Child:
  php
  sep #$20
  rep #$10
  .i16
  jsl B02_FREE_SMALL
  bne @done
  lda #$88
  sta a:$0000,x
  lda #$10
  sta a:$000A,x
  lda #$0B
  sta a:$000B,x
  lda $11
  eor #$40
  sta a:$0011,x
  stz a:$0001,x
  stz a:$0002,x
  lda $18
  sta a:$0018,x
  rep #$20
  .a16
  lda $33
  sta a:$0005,x
  lda $35
  sta a:$0008,x
  lda #$0045
  jsl B01_SOUND
@done:
  plp
  .a8
  .i8
  rts

  at $AC1D
Slot14Hit:
  dec $27
  bne @hit
  lda #$0A
  sta $01
  jml B04_EFFECT
@hit:
  lda #$10
  sta $30
  lda #$02
  sta $0B
  lda #$02
  sta $01
  lda #$06
  sta $02
  stz $03
  jsr Slot14Row
  lda #$02
  jsl B04_ANIM_START
  jsr Slot14Child
  jmp Slot14Run

  at $AC4A
Slot14KnockedUp:
  lda #$02
  sta $01
  lda #$04
  sta $02
  stz $03
  lda #$03
  jsl B04_ANIM_START
  stz $1F
  lda #$10
  sta $1E
  rep #$20
  .a16
  lda $1A
  lsr a
  bit #$4000
  beq @up
  ora #$8000
@up:
  sta $1A
  lda #$0300
  sta $1C
  sep #$20
  .a8
  jmp Slot14Run

  at $AC79
Slot14End:
  stz $0B
  dec a:$0A0D
  jml B02_DELETE
  at $AC82

; ---- T5 slot 17 ----
Slot17:
  ldx $01
  at $AC84
  jmp ($AC87,x)
  at $AC87
  .word Slot17Start, Slot17Run, Slot17Fall, Slot17Child, Slot17Child, Slot17End

  at $AC93
Slot17Start:
  lda #$02
  sta $01
  lda #$FF
  sta $10
  stz $18
  stz $12
  stz $3E
  inc $30
  lda a:$09E9
  and #$70
  ora #$06
  sta $11
  lda #$06
  sta $16
  lda #$DC
  sta $31
  lda #$DF
  sta $32
  lda $0B
  bmi @launched
  lda #$08
  jsl B04_ANIM_START
  bit $0B
  bvs @claimed
  jsr B01_CLAIM
  sta $38
  asl a
  asl a
  asl a
  asl a
  ora $38
  sta $38
@claimed:
  lda $0B
  and #$0F
  bne @marked
  jsl B04_FRAME_GFX
  bit $0B
  bvs @marked
  lda #$10
  tsb $1F64
@marked:
  lda #$40
  tsb $0B
  lda $0B
  and #$0F
  asl a
  tax
  lda #$00
  sta f:$7FB800,x
  sta f:$7FB801,x
  lda #$5A
  sta $20
  lda #$BA
  sta $21
  jsr Slot17Place
  .a16
  bra @screen
  .a8
@launched:
  inc a:$0A0D
  inc a:$0A55
  inc a:$0A61
  lda #$0C
  sta $02
  stz $38
  lda #$0C
  jsl B04_ANIM_START
  jsl B01_PLACE
  lda #$0A
  sta $37
  lda #$F0
  jsl B01_MIRROR_H
  sta $1F
  stz $1E
  rep #$20
  .a16
  lda #$FD00
  jsl B01_MIRROR_H
  sta $1A
  stz $1C
  lda #$BA5E
  sta $20
  sep #$20
  .a8
@screen:
  jml B02_ON_SCREEN

  at $AD46
Slot17Run:
  ldx $02
  at $AD48
  jmp ($AD4B,x)
  at $AD4B
  .word Slot17Wait, Slot17Fly, Slot17Landed, Slot17Copy, Slot17Hold, Slot17Count, Slot17Launch, Slot17Chase

  at $AD5B
Slot17Wait:
  jsr PlayerState
  bcc @stay
  lda #$0A
  sta $01
  stz $02
  rtl
@stay:
  lda $38
  and #$F0
  and $1F64
  beq @place
  jsr B01_PARTNER_GO
  bcc @place
  inc $02
  inc $02
  lda #$04
  sta $37
  jsr Slot17Aim
@place:
  jsr Slot17Place
  .a16
  jsl B04_ANIM_STEP
  jml B02_ON_SCREEN
  .a8

  pad_to $AD8B
  at $AD8B
Slot17Fly:
  jsr PlayerState
  lda $37
  beq @near
  dec $37
  bne @near
  lda $38
  and #$F0
  trb $1F64
  asl a
  bcc @pass
  lda #$10
@pass:
  tsb $1F64
@near:
  rep #$30
  .a16
  .i16
  ldx $0C
  lda a:$0005,x
  sec
  sbc $05
  bpl @dx
  eor #$FFFF
  inc a
@dx:
  cmp #$0005
  bcc @land
  lda a:$0008,x
  sec
  sbc $08
  bpl @dy
  eor #$FFFF
  inc a
@dy:
  cmp #$0005
  bcc @land
  sep #$20
  .a8
  jsl B04_ANIM_STEP
  lda a:$09CC
  and #$03
  bne @move
  jsr Slot17Aim
@move:
  jsl B02_MOVE
  bra @end
  .a16
@land:
  lda a:$0005,x
  sta $05
  lda a:$0008,x
  sta $08
  sep #$20
  .a8
  lda #$10
  sta $37
  inc $02
  inc $02
  lda #$0A
  jsl B04_ANIM_START
@end:
  jmp Slot17Ending
  .i8

  at $ADFE
Slot17Landed:
  jsr PlayerState
  lda $37
  beq @landing
  dec $37
  bne @follow
@landing:
  jsl B04_LANDING
  bcs @follow
  inc $02
  inc $02
@follow:
  jsr Slot17Follow
  jsl B04_ANIM_STEP
  bra Slot17Ending

  at $AE1C
Slot17Copy:
  jsr PlayerState
  lda a:$0A85
  cmp #$49
  bmi @copy
  lda #$04
  sta $02
  bra @follow
@copy:
  inc $02
  inc $02
  jsr Slot17MakeCopy
  lda #$04
  jsl B04_CHARGE
@follow:
  jsr Slot17Follow
  jsl B04_ANIM_STEP
  bra Slot17Ending

  at $AE42
Slot17Hold:
  jsr PlayerState
  rep #$10
  .i16
  ldx $39
  lda a:$0001,x
  beq @follow
  cmp #$02
  beq @follow
  lda #$1E
  sta $37
  inc $02
  inc $02
  rtl
@follow:
  jsr Slot17Follow
  jsl B04_ANIM_STEP
  jml B02_ON_SCREEN
  .i8

  pad_to $AE68
  at $AE68
Slot17Count:
  lda $3E
  bne @close
  jsr PlayerState
  dec $37
  bne @wait
  jsr PlayerState
  bcc @again
@close:
  lda #$0A
  sta $01
  stz $02
@wait:
  rtl
@again:
  stz $01
  stz $02
  rtl

  pad_to $AE87
  at $AE87
Slot17Ending:
  sep #$30
  lda $0E
  beq @off
  jml B02_ON_SCREEN
@off:
  lda #$0A
  sta $37
  lda #$0A
  sta $02
  rtl

  at $AE9A
Slot17Launch:
  dec $37
  beq @chase
  jsl B02_MOVE_ACCEL
  bra @animate
@chase:
  inc $02
  inc $02
  lda #$78
  sta $37
  jsr Slot17Aim
@animate:
  jsl B04_ANIM_STEP
  bra Slot17Close

  at $AEB5
Slot17Chase:
  rep #$10
  .i16
  lda $30
  bne @partner
  dec $37
  bne @partner
  jsl B04_EFFECT
  lda #$0A
  sta $01
  rtl
@partner:
  ldx $0C
  lda a:$0002,x
  cmp #$08
  bne @aim
  lda a:$000E,x
  beq @aim
  jsl B04_OVERLAP
  bcc @aim
  stz $30
@aim:
  lda a:$09CC
  and #$03
  bne @face
  jsr Slot17Aim
@face:
  lda #$40
  bit $1B
  bmi @left
  tsb $11
  bra @move
@left:
  trb $11
@move:
  jsl B02_MOVE
  jsl B04_ANIM_STEP
  bra Slot17Close
  .i8

  at $AEFE
Slot17Close:
  sep #$30
  lda $0E
  beq @off
  jml B02_ON_SCREEN
@off:
  lda #$0A
  sta $01
  rtl

  at $AF0D
Slot17Fall:
  lda $02
  bne @fall
  lda #$27
  sta $17
  lda #$80
  tsb $11
  inc $02
  stz $1A
  stz $1B
  stz $1C
  stz $1D
  stz $1F
  lda #$20
  sta $1E
@fall:
  jsl B02_MOVE_ACCEL8
  bra Slot17Close

  at $AF2F
Slot17Child:
  jsl B04_CHILD
  lda #$0A
  sta $01
  rtl

  at $AF38
Slot17End:
  dec a:$0A0D
  dec a:$0A55
  dec a:$0A61
  lda $38
  trb $1F64
  jml B02_DELETE

; ---- Player-state test ----
  at $AF4A
PlayerStateLong:
  lda a:$09DA
  cmp #$68
  beq @yes
  cmp #$6A
  beq @yes
  jsr PlayerState
  rtl
@yes:
  inc $3E
  sec
  rtl

  at $AF5D
PlayerState:
  ldx a:$0A0B
  lda a:$1FBA,x
  and #$3F
  ora a:$1FB9,x
  beq @yes
  lda a:$09DA
  cmp #$2C
  beq @yes
  lda a:$09DA
  cmp #$1E
  beq @yes
  lda a:$0A0F
  and #$40
  beq @yes
  clc
  rts
@yes:
  inc $3E
  sec
  rts

; ---- T5 slot 17: following, placing, aiming, copying ----
  at $AF85
Slot17Follow:
  php
  sep #$20
  rep #$10
  .i16
  ldx $0C
  lda a:$0001,x
  cmp #$02
  bne @lost
  rep #$20
  .a16
  lda a:$0005,x
  sta $05
  lda a:$0008,x
  sta $08
  bra @out
  .a8
@lost:
  lda #$0A
  sta $37
  lda #$0A
  sta $02
@out:
  plp
  rts
  .i8

  at $AFAB
Slot17Place:
  lda $0B
  and #$0F
  asl a
  asl a
  tax
  rep #$20
  .a16
  lda S17_OFFSETS,x
  clc
  adc a:$09DD
  sta $05
  lda S17_OFFSETS+2,x
  clc
  adc a:$09E0
  sta $08
  rts
  .a8

  pad_to $AFC9
  at $AFC9
Slot17Aim:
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
  and #$00FF
  asl a
  asl a
  tax
  lda f:HALF_X_SPEED,x
  asl a
  sta $1A
  lda f:HALF_X_SPEED+2,x
  asl a
  sta $1C
  plp
  .a8
  .i8
  rts

  at $AFFE
Slot17MakeCopy:
  rep #$10
  .i16
  jsl B02_FREE_MAIN
  bne @none
  inc a:$0000,x
  lda $0A
  sta a:$000A,x
  lda $0B
  ora #$80
  sta a:$000B,x
  lda $11
  sta a:$0011,x
  rep #$20
  .a16
  tdc
  sta a:$000C,x
  stx $39
@none:
  sep #$30
  .a8
  .i8
  rts
