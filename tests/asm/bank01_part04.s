; Bank $01 $A000-$A7FF as the game's handler trees run it: the trees of handler table
; T5 slots 10 and 11. Every routine is entered with D = its object record. Code that
; is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B01_PLACE       = $018B99       ; place the object relative to the player
B01_PLACE_NEAR  = $8C24         ; the same by JSR; carry set when the pose has no entry
B01_MIRROR_H    = $018CA4       ; negate A when the object faces right
B01_MIRROR_V    = $018CB3       ; negate A when the object is flipped vertically
B01_SOUND       = $01802B       ; sound request A
B04_ANIM_START  = $04B967       ; start entry A of the animation +$16
B04_ANIM_STEP   = $04B94A       ; advance the animation stream
B04_FRAME_GFX   = $04BCA2       ; queue the object's frame graphics
B04_EFFECT      = $04D6E0       ; spawn the standard effect at the object
B02_ON_SCREEN   = $02D636       ; on-screen test, writes +$0E
B02_MOVE_ACCEL  = $02D7C2       ; accelerations applied, then the motion step
B02_FREE_MAIN   = $02D8C4       ; free record of $10D8-$1317
B02_DELETE      = $02D933       ; delete the 64-byte record
B02_SPAWN       = $02D9A8       ; create a record of type $37 and sub-type A
B02_MOVE        = $02D78E       ; motion step
B02_FREE_SMALL  = $02D859       ; free record of the small object list
DIR_SPEED       = $06E18E       ; X and Y speed words by direction, four bytes each
SLOT_MASK       = $1F64         ; slots of the position lists taken
B04_OVERLAP     = $04CC5C       ; hitbox overlap of D's record and the record at X; carry set
B04_AIM         = $04D308       ; direction from the object to the player in A
B04_PROBE       = $04BE4F       ; terrain attribute at the record's point, in A
B04_COLLIDE     = $04C0F7       ; terrain collision, result in +$2B
B02_MOVE_X      = $02D7F3       ; horizontal motion step
B00_TRANSFER    = $00872F       ; queue transfer-list descriptor Y / 2
S13_ACCEL       = $06BA1C       ; slot 13: X acceleration by variant
S13_SEQUENCE    = $06BA24       ; slot 13: animation sequence by variant
S13_LIMIT       = $06BA26       ; slot 13: X speed limit word by variant
S13_REBOUND     = $A812         ; slot 13: the rebound after its first step
S13_TAIL        = $A9CB         ; slot 13: shared tail, closes the object off screen
S13_SPAWN       = $A962         ; slot 13: spawn one small object
S13_FRAME_SOUND = $A9DE         ; slot 13: sound request of a new frame
DAMAGE          = $06E4A5       ; damage table: a word offset per column, then bytes by type

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $A035

; ---- T5 slot 10 ----
  at $A035
Slot10:
  .a8
  .i8
  ldx $01
  at $A037
  jmp ($A03A,x)
  at $A03A
  .word Slot10Start, Slot10Move, Slot10Hit, Slot10Hit, Slot10Hit, Slot10Remove

  at $A046
Slot10Start:
  lda #$02
  sta $01
  lda #$FF
  sta $10
  sta $27
  stz $18
  stz $12
  stz $30
  lda $0B
  bne @no_twin
  lda a:$09E9
  and #$7F
  ora #$06
  sta $11
  jsl B01_PLACE
  lda $0A
  sta a:$0000
  lda #$01
  jsr Slot10Twin
@no_twin:
  lda #$0C
  sta $16
  lda #$00
  jsl B04_ANIM_START
  lda #$1E
  sta $38
  lda #$E0
  jsl B01_MIRROR_H
  sta $1F
  lda #$10
  jsl B01_MIRROR_V
  sta $1E
  lda #$3F
  jsl B01_SOUND
  rep #$20
  .a16
  lda #$FC00
  jsl B01_MIRROR_H
  sta $1A
  lda #$0000
  jsl B01_MIRROR_V
  sta $1C
  lda #$B9BC
  sta $20
  lda #$E0E4
  sta $31
  lda $0B
  and #$00FF
  bne @no_gfx
  jsl B04_FRAME_GFX
@no_gfx:
  jml B02_ON_SCREEN

  .a8
  at $A0C2
Slot10Twin:
  php
  sep #$20
  rep #$10
  .i16
  sta a:$0001
  jsl B02_FREE_MAIN
  beq @found
  plp
  sec
  rts
@found:
  inc a:$0A0D
  lda #$01
  sta a:$0000,x
  lda a:$0000
  sta a:$000A,x
  lda $11
  ora #$80
  sta a:$0011,x
  lda a:$0001
  sta a:$000B,x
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

  at $A100
Slot10Move:
  ldx $02
  at $A102
  jmp ($A105,x)
  at $A105
  .word Slot10Step, Slot10Step

  at $A109
Slot10Step:
  jsl B02_MOVE_ACCEL
  rep #$20
  .a16
  bit $10
  bmi @flipped
  lda #$FF40
  sec
  sbc $1C
  bmi @held
  lda #$FF40
  sta $1C
  bra @held
@flipped:
  lda #$00C0
  sec
  sbc $1C
  bpl @held
  lda #$00C0
  sta $1C
@held:
  lda $1A
  bne @moving
  sep #$20
  .a8
  inc $02
  inc $02
@moving:
  sep #$20
  lda $0E
  bne @on
  lda #$0A
  sta $01
  rtl
@on:
  jsl B04_ANIM_STEP
  jml B02_ON_SCREEN

  pad_to $A150
  at $A150
Slot10Hit:
  lda #$0A
  sta $01
  jsl B04_EFFECT
  lda a:$0A82
  cmp #$0A
  bpl @done
  lda #$04
  sta a:$0000
  lda $11
  and #$C0
  sta a:$0001
  lda #$01
  jsl B02_SPAWN
  lda #$02
  jsl B02_SPAWN
  jsl B02_SPAWN
@done:
  rtl

  at $A17C
Slot10Remove:
  lda #$39
  jsl B01_SOUND
  stz $0B
  dec a:$0A0D
  jml B02_DELETE

; ---- T5 slot 11 ----
  at $A18B
Slot11:
  ldx $01
  at $A18D
  jmp ($A190,x)
  at $A190
  .word Slot11Start, Slot11Active, Slot11End, Slot11End, Slot11End, Slot11Delete

  at $A19C
Slot11Start:
  lda #$02
  sta $01
  lda #$FF
  sta $10
  sta $27
  stz $18
  stz $12
  inc $30
  inc a:$1F35
  lda a:$09E9
  and #$70
  ora #$06
  sta $11
  stz $3D
  stz $37
  rep #$20
  .a16
  lda #$E2DC
  sta $31
  sep #$20
  .a8
  lda #$43
  jsl B01_SOUND
  lda #$0D
  sta $16
  lda #$0A
  jsl B04_ANIM_START

  at $A1D5
Slot11Active:
  lda a:$09E9
  eor $11
  and #$40
  eor $11
  sta $11
  jsr B01_PLACE_NEAR
  bcs @end
  inc $37
  lda $37
  cmp #$3C
  bcs @end
  and #$07
  bne @animate
  jsr Slot11Child
@animate:
  jsl B04_ANIM_STEP
  jml B02_ON_SCREEN
@end:
  lda #$0A
  sta $01
  rtl

  at $A201
Slot11End:
  lda #$0A
  sta $01
  rtl

  at $A206
Slot11Delete:
  dec a:$0A0D
  dec a:$1F35
  jml B02_DELETE

  at $A210
Slot11Child:
  php
  sep #$20
  rep #$10
  .i16
  jsl B02_FREE_MAIN
  bne @none
  lda #$1C
  sta a:$000A,x
  inc a:$0000,x
  stz a:$0001,x
  lda $11
  sta a:$0011,x
  lda $3D
  sta a:$000B,x
  inc a
  and #$07
  sta $3D
  rep #$20
  .a16
  lda $05
  sta a:$0005,x
  lda $08
  sta a:$0008,x
@none:
  plp
  .a8
  .i8
  rts
  at $A243

; ---- T5 slot 28 ----
Slot28:
  ldx $01
  at $A245
  jmp ($A248,x)
  at $A248
  .word Slot28Start, Slot28Flight, Slot28Phase, Slot28Phase, Slot28Phase, Slot28Leave

  at $A254
Slot28Start:
  inc $01
  inc $01
  stz $02
  lda #$FF
  sta $10
  stz $18
  stz $12
  stz $30
  lda $0B
  bmi @high
  tax
  lda $B9C8,x
  bit $11
  bvs @have
  clc
  adc #$10
  and #$1F
  bra @have
@high:
  and #$7F
  tax
  lda $B9D0,x
@have:
  asl a
  asl a
  tax
  rep #$20
  .a16
  lda f:DIR_SPEED,x
  asl a
  asl a
  asl a
  sta $1A
  lda f:DIR_SPEED+2,x
  asl a
  asl a
  asl a
  sta $1C
  lda #$B9C4
  sta $20
  lda #$E2DC
  sta $31
  sep #$20
  .a8
  lda #$0D
  sta $16
  lda #$03
  jsl B04_ANIM_START
  jsr ClaimSlot
  sta $38
  stz $3D
  stz $3E
  rep #$20
  .a16
  tya
  and #$00FF
  xba
  lsr a
  clc
  adc #$B800
  sta $39
  jsr FillList
  .a8
  jsr Slot28Followers
  jml B02_ON_SCREEN
  at $A2CB
Slot28Flight:
  lda $0E
  bne @on
  lda #$0A
  sta $01
  bra @append
@on:
  jsl B02_MOVE
@append:
  jsr AppendPosition
  jml B02_ON_SCREEN

  at $A2E0
Slot28Phase:
  lda $02
  bne @running
  lda #$01
  sta $02
  lda #$06
  jsl B04_ANIM_START
  jsr AppendGap
  jml B02_ON_SCREEN
@running:
  jsl B04_ANIM_STEP
  lda $0F
  bpl @append
  lda #$0A
  sta $01
  stz $02
@append:
  jsr AppendGap
  jml B02_ON_SCREEN

  at $A30A
Slot28Leave:
  lda $02
  bne @busy
  lda #$01
  sta $02
  inc $30
  lda #$08
  sta $37
  rtl
@busy:
  cmp #$02
  bne @count
  jml B02_DELETE
@count:
  dec $37
  beq @release
  jsr AppendGap
  rtl
@release:
  inc $02
  lda $38
  trb SLOT_MASK
  rtl

; ---- Position lists ----
  at $A331
ClaimSlot:
  lda #$01
  sta a:$0000
  ldy #$00
  lda SLOT_MASK
@shift:
  lsr a
  bcc @found
  asl a:$0000
  iny
  bra @shift
@found:
  lda a:$0000
  tsb SLOT_MASK
  rts

  at $A34B
AppendPosition:
  rep #$20
  .a16
  pea $067F
  plb
  ldy $3D
  lda $05
  sta ($39),y
  iny
  iny
  lda $08
  sta ($39),y
  plb
  sep #$20
  .a8
  tya
  clc
  adc #$02
  and #$7F
  sta $3D
  rts

  at $A369
AppendGap:
  rep #$20
  .a16
  pea $067F
  plb
  ldy $3D
  lda #$FFFF
  sta ($39),y
  iny
  iny
  sta ($39),y
  plb
  sep #$20
  .a8
  tya
  clc
  adc #$02
  and #$7F
  sta $3D
  rts

  at $A386
Slot28Followers:
  rep #$10
  .i16
  ldy #$0001
@next:
  jsl B02_FREE_SMALL
  bne @done
  lda #$0F
  sta a:$000A,x
  lda #$88
  sta a:$0000,x
  lda $11
  sta a:$0011,x
  tya
  sta a:$000B,x
  rep #$20
  .a16
  tdc
  sta a:$000C,x
  lda $39
  sta a:$001A,x
  sep #$20
  .a8
  dey
  bpl @next
@done:
  sep #$10
  .i8
  rts

  at $A3B7
FillList:
  .a16
  rep #$30
  .i16
  pea $067F
  plb
  ldy #$007E
  lda #$7F00
@fill:
  sta ($39),y
  dey
  dey
  bpl @fill
  plb
  sep #$30
  .a8
  .i8
  rts
  at $A3CD

; ---- T5 slot 12 ----
Slot12:
  ldx $01
  at $A3CF
  jmp ($A3D2,x)
  at $A3D2
  .word Slot12Start, Slot12Run, Slot12Again, Slot12Again, Slot12Again, Slot12Delete

  at $A3DE
Slot12Start:
  lda #$02
  sta $01
  lda #$FF
  sta $10
  sta $27
  stz $18
  stz $12
  lda #$08
  trb $1FFF
  lda #$01
  sta $30
  lda a:$09E9
  and #$70
  ora #$06
  sta $11
  jsl B01_PLACE
  stz $39
  stz $29
  stz $2A
  lda #$E0
  jsl B01_MIRROR_H
  sta $1F
  stz $1E
  rep #$20
  .a16
  lda #$FC00
  jsl B01_MIRROR_H
  sta $1A
  stz $1C
  lda #$FF00
  jsl B01_MIRROR_H
  sta $3C
  lda #$FFC0
  jsl B01_MIRROR_H
  clc
  adc $05
  sta $37
  lda #$B9E0
  sta $20
  lda #$E31D
  sta $31
  sep #$20
  .a8
  lda #$0F
  sta $16
  lda #$00
  jsl B04_ANIM_START
  jsl B04_FRAME_GFX
  jml B02_ON_SCREEN

  at $A452
Slot12Run:
  ldx $02
  at $A454
  jmp ($A457,x)
  at $A457
  .word Slot12FlyOut, Slot12FirstAnim, Slot12Effect, Slot12SecondAnim, Slot12Home

  at $A461
Slot12FlyOut:
  jsl B04_ANIM_STEP
  jsl B04_FRAME_GFX
  jsl B02_MOVE_ACCEL
  rep #$20
  .a16
  lda $3C
  sec
  sbc $1A
  bit $10
  bvs @right
  cmp #$8000
  bcc @floored
  bra @floor
@right:
  cmp #$8000
  bcs @floored
@floor:
  lda $3C
  sta $1A
@floored:
  lda $05
  sec
  sbc $37
  adc #$0002
  bmi @on
  cmp #$0004
  bne @on
  inc $02
  inc $02
  lda #$0001
  jsl B04_ANIM_START
  jsl B04_FRAME_GFX
  lda #$0038
  jsl B01_SOUND
@on:
  jml B02_ON_SCREEN
  .a8

  pad_to $A4B3
  at $A4B3
Slot12FirstAnim:
  lda $0F
  bpl @animate
  lda $13
  cmp #$01
  bne @animate
  stz $30
  inc $02
  inc $02
  lda #$B4
  sta $3A
  lda #$02
  jsl B04_ANIM_START
  jsl B04_FRAME_GFX
  rep #$20
  .a16
  lda #$B9E5
  sta $20
  bra @tail
  .a8
@animate:
  jsl B04_ANIM_STEP
  jsl B04_FRAME_GFX
@tail:
  jml B02_ON_SCREEN

  at $A4E6
Slot12Effect:
  lda $0E
  beq @over
  dec $3A
  beq @over
  lda #$3C
  sta a:$0002
  jsr StateSixFirst
  jsr StateSixThird
  jsr ConvertSmall
  jsl B04_ANIM_STEP
  jsl B04_FRAME_GFX
  bra @tail
@over:
  inc $30
  inc $02
  inc $02
  lda #$39
  jsl B01_SOUND
  lda #$03
  jsl B04_ANIM_START
  jsl B04_FRAME_GFX
@tail:
  jml B02_ON_SCREEN

  at $A520
Slot12SecondAnim:
  lda $0F
  bpl @animate
  lda $13
  cmp #$01
  bne @animate
  inc $02
  inc $02
  lda #$00
  jsl B04_ANIM_START
  jsl B04_FRAME_GFX
  jsr Slot12Aim
  rep #$20
  .a16
  lda #$B9E0
  sta $20
  bra @tail
  .a8
@animate:
  jsl B04_ANIM_STEP
  jsl B04_FRAME_GFX
@tail:
  jml B02_ON_SCREEN

  at $A550
Slot12Home:
  rep #$10
  .i16
  ldx #$09D8
  jsl B04_OVERLAP
  bcc @apart
  jmp Slot12Contact
@apart:
  lda a:$09CC
  and #$03
  bne @straight
  jsr Slot12Aim
@straight:
  jsl B02_MOVE
  jsl B04_ANIM_STEP
  jsl B04_FRAME_GFX
  jml B02_ON_SCREEN
  .i8

  pad_to $A578
  at $A578
Slot12Aim:
  php
  sep #$30
  jsl B04_AIM
  asl a
  asl a
  tax
  rep #$20
  .a16
  lda f:DIR_SPEED,x
  asl a
  sta $1A
  lda f:DIR_SPEED+2,x
  asl a
  sta $1C
  plp
  .a8
  rts

  at $A594
Slot12Again:
  sep #$20
  lda #$02
  sta $01
  jmp Slot12Run
Slot12Contact:
  sep #$20
  lda #$0A
  sta $01
  rtl

  pad_to $A5A4
  at $A5A4
Slot12Delete:
  dec a:$0A0D
  jml B02_DELETE

  at $A5AB
StateSixFirst:
  rep #$30
  .a16
  .i16
  lda #$0040
  sta a:$0010
  lda #$10D8
  sta a:$0014
  ldy #$0D18
  bra StateSixLoop

  at $A5BE
StateSixThird:
  rep #$30
  lda #$0040
  sta a:$0010
  lda #$1518
  sta a:$0014
  ldy #$1318
  at $A5CF
StateSixLoop:
  sep #$20
  .a8
  lda a:$0000,y
  beq @next
  lda a:$0001,y
  cmp #$02
  bne @next
  lda a:$0030,y
  bne @next
  lda $0A
  sta a:$0000
  stz a:$0001
  rep #$20
  .a16
  lda a:$0028,y
  and #$00FF
  asl a
  tax
  lda f:DAMAGE,x
  clc
  adc a:$0000
  tax
  lda f:DAMAGE,x
  and #$00FF
  beq @next
  sep #$20
  .a8
  sta a:$0033,y
  lda a:$0002
  sta a:$0030,y
  lda #$06
  sta a:$0001,y
@next:
  rep #$20
  .a16
  tya
  clc
  adc a:$0010
  cmp a:$0014
  bcs @done
  tay
  bra StateSixLoop
@done:
  sep #$30
  .a8
  .i8
  rts

  at $A628
ConvertSmall:
  rep #$30
  .i16
  ldy #$1818
@look:
  sep #$20
  lda a:$0000,y
  beq @next
  bit #$40
  beq @next
  lda a:$0001,y
  beq @next
  lda a:$0000,y
  and #$3F
  sta a:$0000,y
  lda a:$000A,y
  sta a:$0010,y
  lda #$07
  sta a:$000A,y
  lda $0A
  sta a:$000B,y
  lda #$00
  sta a:$0001,y
  sta a:$0002,y
  sta a:$0003,y
@next:
  rep #$20
  .a16
  tya
  clc
  adc #$0020
  cmp #$1D18
  bcs @done
  tay
  bra @look
@done:
  sep #$30
  .a8
  .i8
  rts
  at $A672

; ---- T5 slot 13: root and first states ----
Slot13:
  ldx $01
  at $A674
  jmp ($A677,x)
  at $A677
  .word Slot13Start, Slot13Run, $A80E, $A80E, $A869, $A933

  at $A683
Slot13Start:
  lda #$02
  sta $01
  lda #$FF
  sta $10
  stz $18
  lda #$04
  sta $30
  stz $12
  lda #$FF
  sta $38
  lda a:$09E9
  and #$70
  ora #$06
  sta $11
  jsl B01_PLACE
  lda #$F0
  jsl B01_MIRROR_H
  sta $1F
  stz $39
  stz $3B
  stz $29
  stz $2A
  stz $1E
  jsl B04_PROBE
  cmp #$0D
  beq @water
  cmp #$0E
  bne @dry
@water:
  lda #$01
  sta $39
@dry:
  rep #$20
  .a16
  lda #$FFF0
  jsl B01_MIRROR_H
  sta $1A
  stz $1C
  lda #$B9EA
  sta $20
  lda #$E485
  sta $31
  sep #$20
  .a8
  lda #$10
  sta $16
  lda $39
  asl a
  jsl B04_ANIM_START
  lda SLOT_MASK
  bne @tail
  lda #$01
  sta SLOT_MASK
  sta $38
  ldy #$66
  jsl B00_TRANSFER
@tail:
  jmp S13_TAIL

  pad_to $A702
  at $A702
Slot13Run:
  lda $38
  bmi @timer
  asl a
  clc
  adc #$62
  tay
  jsl B00_TRANSFER
  dec $38
  bpl @timer
  stz $30
@timer:
  lda $30
  beq @dispatch
  dec $30
@dispatch:
  ldx $02
  at $A71D
  jmp ($A720,x)
  at $A720
  .word Slot13Creep, Slot13Cruise, $A878, $A899, $A8C1, $A8FA, $A915

  at $A72E
Slot13Creep:
  jsl B04_PROBE
  cmp #$33
  bcs @shake
  jsl B02_MOVE_X
  jsl B04_COLLIDE
  lda $2B
  and #$03
  bne @shake
  jsl B04_ANIM_STEP
  jsr S13_FRAME_SOUND
  lda $0F
  bmi @cruise
  jmp S13_TAIL
@cruise:
  inc $02
  inc $02
  stz $3A
  ldx $39
  lda f:S13_ACCEL,x
  jsl B01_MIRROR_H
  sta $1F
  lda f:S13_SEQUENCE,x
  jsl B04_ANIM_START
  rep #$30
  .a16
  .i16
  lda $39
  and #$00FF
  asl a
  sta $3E
  tax
  lda f:S13_LIMIT,x
  jsl B01_MIRROR_H
  sta $3C
  lda $3E
  asl a
  asl a
  clc
  adc $3E
  adc #$B9F4
  sta $20
  jmp S13_TAIL
  .a8
  .i8
@shake:
  lda #$0C
  sta $02
  lda #$78
  sta $3A
  lda $39
  clc
  adc #$12
  jsl B04_ANIM_START
  rep #$20
  .a16
  lda #$FE00
  jsl B01_MIRROR_H
  sta $1A
  stz $1C
  jmp S13_TAIL
  .a8

  at $A7B1
Slot13Cruise:
  lda $39
  beq @count
  lda a:$09CC
  and #$07
  bne @count
  jsr S13_SPAWN
@count:
  lda $3A
  inc a
  sta $3A
  cmp #$08
  bne @level
  stz $3A
  lda a:$0A0F
  bit #$08
  beq @down
  inc $1D
  bra @move
@down:
  bit #$04
  beq @level
  dec $1D
  bra @move
@level:
  stz $1D
@move:
  jsl B04_ANIM_STEP
  jsl B02_MOVE_ACCEL
  rep #$20
  .a16
  bit $10
  bvc @left
  lda $3C
  cmp $1A
  bpl @kept
  bra @limit
@left:
  lda $3C
  cmp $1A
  bmi @kept
@limit:
  lda $3C
  sta $1A
@kept:
  sep #$20
  .a8
  at $A801
  jsl B04_COLLIDE
  at $A805
  lda $2B
  and #$03
  bne S13_REBOUND
  at $A80B
  jmp S13_TAIL
  at $A80E
