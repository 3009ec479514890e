; Bank $01 $B800-$BFFF as the game's handler trees run it: the states of handler
; table T5 slot 20 after its set-up; the root, flight, removal and contact step of
; slot 23. Every routine is entered with D = its object
; record. Code that is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B01_PLACE_POS   = $018C7C       ; place the object at the player's position
B04_ANIM_START  = $04B967       ; start entry A of the animation +$16
B04_ANIM_STEP   = $04B94A       ; advance the animation stream
B02_ON_SCREEN   = $02D636       ; on-screen test, writes +$0E
B02_MOVE_ACCEL  = $02D7C2       ; accelerations applied, then the motion step
B02_FREE_MAIN   = $02D8C4       ; free record of $10D8-$1317
B02_DELETE      = $02D933       ; delete the 64-byte record
B02_SPAWN       = $02D9A8       ; create a record of type $37 and sub-type A
B01_MIRROR_H    = $018CA4       ; negate A when the object faces right
B04_PROBE       = $04BE4F       ; terrain attribute at the record's point, in A
B04_OVERLAP     = $04CC5C       ; hitbox overlap of D's record and the record at X; carry set
B02_MOVE_ACCEL8 = $02D6F8       ; motion step with the byte accelerations
S23_SPAWN       = $C046         ; contact spawn
B01_SOUND       = $01802B       ; sound request A
B01_PLAYER_END  = $01AF4A       ; player-state test, carry set: end
B04_COUNTER     = $04A556       ; counter service A
B00_TRANSFER    = $00872F       ; queue transfer-list descriptor Y / 2
S23_COLLISION   = $C030         ; collision set from the pose
B01_PLACE_HAND  = $018B99       ; place at the player's hand by the pose tables
B01_PLACE_POSE  = $8C24         ; face as the player, place at the hand (JSR)
B04_FRAME_GFX   = $04BCA2       ; queue the frame graphics
B02_LIMIT_LINE  = $02DF16       ; limit-line test, carry set: at or past the line
B02_MOVE_V      = $02D812       ; vertical position step
B04_SOLID       = $04BFAE       ; solid-object test against the player
B04_CONTACT     = $04CA30       ; contact flags of the player record
B04_CARRY       = $04C07F       ; carry the player with the record
B04_TERRAIN     = $04C0F7       ; terrain collision, result in +$2B
B04_OVERLAP_DEL = $04CC0E       ; remove an overlapping record of the third part
B04_EFFECT      = $04D757       ; small record at +$33/+$35
B02_FREE_SMALL  = $02D859       ; free record of the small object list

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $B80F

; ---- T5 slot 20: wait, rise, hover, burst ----
  at $B80F
Slot20Run:
  .a8
  .i8
  ldx $02
  at $B811
  jmp ($B814,x)
  at $B814
  .word Slot20Wait, Slot20Rise, Slot20Hover

  at $B81A
Slot20Wait:
  lda a:$09DA
  cmp #$70
  beq @held
  lda #$0A
  sta $01
  stz $02
  rtl
@held:
  lda a:$09E7
  and #$40
  beq @done
  inc $02
  inc $02
  jsl B01_PLACE_POS
  lda #$01
  sta $0E
@done:
  rtl

  at $B83C
Slot20Rise:
  jsl B04_ANIM_STEP
  jsl B02_MOVE_ACCEL
  lda $1C
  ora $1D
  bne Slot20Tail
  inc $02
  inc $02
  stz $37
  lda #$01
  jsl B04_ANIM_START
  bra Slot20Tail

  at $B858
Slot20Hover:
  inc $37
  lda $37
  cmp #$B4
  bcs Slot20Burst
  lda $37
  and #$07
  bne @animate
  jsr Slot20Drop
@animate:
  jsl B04_ANIM_STEP
  at $B86D
Slot20Tail:
  sep #$20
  lda $0E
  bne @on
  lda #$0A
  sta $01
  rtl
@on:
  jml B02_ON_SCREEN

  at $B87C
Slot20Burst:
  sep #$20
  lda #$0A
  sta $01
  jsr Slot20Pieces
  rtl

  at $B886
Slot20End:
  dec a:$0A0D
  dec a:$0A55
  jml B02_DELETE

  at $B890
Slot20Pieces:
  php
  sep #$20
  rep #$10
  .i16
  lda $12
  sta a:$0000
  lda #$00
  sta a:$0001
  lda #$08
  jsl B02_SPAWN
  jsl B02_SPAWN
  jsl B02_SPAWN
  jsl B02_SPAWN
  lda #$C0
  trb $11
  rep #$20
  .a16
  lda $05
  sec
  sbc #$0008
  sta $05
  sep #$20
  .a8
  lda #$07
  jsl B02_SPAWN
  lda #$C0
  sta a:$0001
  rep #$20
  .a16
  lda $05
  clc
  adc #$0010
  sta $05
  sep #$20
  .a8
  lda #$07
  jsl B02_SPAWN
  plp
  .i8
  rts

  at $B8E0
Slot20Drop:
  php
  sep #$20
  rep #$10
  .i16
  jsl B02_FREE_MAIN
  bne @done
  lda #$1C
  sta a:$000A,x
  inc a:$0000,x
  stz a:$0001,x
  lda $11
  sta a:$0011,x
  lda $3D
  inc a
  and #$0F
  sta $3D
  ora #$80
  sta a:$000B,x
  rep #$20
  .a16
  lda $05
  sta a:$0005,x
  lda $08
  sta a:$0008,x
@done:
  plp
  .a8
  .i8
  rts
  at $B915

; ---- T5 slot 22: root, start, follow and falling sub-states, burst ----
  pad_to $BAC8
  at $BAC8
Slot22:
  ldx $01
  jmp ($BACD,x)
  at $BACD
  .word Slot22Start, Slot22Run, Slot22Child, Slot22Hold, Slot22Child, Slot22Remove

  at $BAD9
Slot22Start:
  lda #$02
  sta $01
  lda #$FF
  sta $10
  stz $18
  inc $30
  stz $12
  inc a:$0A55
  inc a:$1F35
  lda a:$09E9
  and #$70
  ora #$06
  sta $11
  jsl B01_PLACE_HAND
  stz $39
  lda #$10
  sta $16
  lda #$85
  sta $31
  lda #$E4
  sta $32
  lda $0B
  bmi @falling
  stz a:$1F64
  lda #$68
  sta $3A
  lda #$01
  sta $3B
  lda #$0A
  jsl B04_ANIM_START
  jsl B04_FRAME_GFX
  jml B02_ON_SCREEN
@falling:
  rep #$20
  .a16
  lda #$FF00
  jsl B01_MIRROR_H
  sta $1A
  lda #$0300
  sta $1C
  lda #$0020
  sta $1E
  sep #$20
  .a8
  lda #$B4
  sta $3A
  inc a:$0A0D
  stz $30
  lda #$0C
  sta $02
  lda #$D8
  sta $20
  lda #$BA
  sta $21
  lda #$0F
  jsl B04_ANIM_START
  jml B02_ON_SCREEN

  at $BB5B
Slot22Run:
  ldx $02
  jmp ($BB60,x)
  at $BB60
  .word Slot22First, Slot22Stream, Slot22Count, Slot22Stream, Slot22Rise, Slot22Bob, Slot22Fall

  at $BB6E
Slot22First:
  jsr B01_PLACE_POSE
  bcc @placed
  lda #$0A
  sta $01
  stz $02
  rtl
@placed:
  inc a:$0A28
  jsl B04_ANIM_STEP
  jsl B04_FRAME_GFX
  lda $0F
  bpl @done
  lda $13
  cmp #$01
  bne @done
  rep #$20
  .a16
  lda $08
  jsl B02_LIMIT_LINE
  sep #$20
  .a8
  bcs @past
  lda #$02
  sta $02
  lda #$CA
  sta $20
  lda #$BA
  sta $21
  lda #$0C
  jsl B04_ANIM_START
  jsl B04_FRAME_GFX
  jml B02_ON_SCREEN
@past:
  stz $1A
  stz $1B
  stz $1C
  stz $1D
  lda #$F0
  sta $1E
  stz $1F
  inc $39
  lda #$06
  sta $02
  lda #$CE
  sta $20
  lda #$BA
  sta $21
  lda #$0D
  jsl B04_ANIM_START
  jsl B04_FRAME_GFX
@done:
  jml B02_ON_SCREEN

  at $BBDF
Slot22Stream:
  lda $0F
  bpl @animate
  inc $02
  inc $02
  bra Slot22Follow
@animate:
  jsl B04_ANIM_STEP
  jsl B04_FRAME_GFX
  at $BBF1
Slot22Follow:
  inc a:$0A28
  jsr B01_PLACE_POSE
  bcc @placed
  jsr Slot22Burst
  lda #$0A
  sta $01
  stz $02
  rtl
@placed:
  jml B02_ON_SCREEN

  at $BC07
Slot22Count:
  rep #$20
  .a16
  dec $3A
  beq @out
  sep #$20
  .a8
  stz $30
  jsl B04_OVERLAP_DEL
  bra Slot22Follow
@out:
  sep #$20
  lda #$B4
  sta $3A
  sta $30
  lda #$0A
  sta $01
  stz $02
  stz a:$0A28
  jsr Slot22Burst
  jsr Slot22Record21
  .i16
  rtl
  .i8

  at $BC2F
Slot22Rise:
  lda #$80
  sta $2C
  jsr Slot22Probe
  bne Slot22End
  bcs @both
  inc $02
  inc $02
  lda #$F0
  sta $3A
  jmp Slot22Close
@both:
  rep #$20
  .a16
  lda #$0100
  cmp $1C
  bpl @limited
  sta $1C
@limited:
  jsl B02_MOVE_ACCEL
  jsl B04_SOLID
  jsl B04_CONTACT
  jmp Slot22Close
  .a8

  at $BC5F
Slot22Bob:
  dec $3A
  bne Slot22BobRun
  at $BC63
Slot22End:
  jsr Slot22Burst
  lda #$0A
  sta $01
  stz $02
  rtl
Slot22BobRun:
  lda #$80
  sta $2C
  rep #$30
  .a16
  .i16
  lda a:$09CC
  lsr a
  lsr a
  lsr a
  lsr a
  and #$0006
  tax
  lda $BAE6,x
  sta $1C
  jsl B02_MOVE_V
  lda $1C
  bpl @up
  jsl B04_CARRY
@up:
  jsl B04_SOLID
  jsl B04_CONTACT
  ; The steps as described fill one byte less than $BC5F-$BC9A: the exit is written
  ; as a long jump so that $BC9B stands where it does.
  jml $010000 + Slot22Close
  .a8
  .i8

  at $BC9B
Slot22Fall:
  rep #$20
  .a16
  lda #$F800
  cmp $1C
  bmi @limited
  sta $1C
@limited:
  sep #$20
  .a8
  dec $3A
  bne @move
  lda #$0A
  sta $01
  stz $02
  sta $30
  jsr Slot22Burst
  rtl
@move:
  jsl B02_MOVE_ACCEL8
  jsl B04_TERRAIN
  lda $2B
  and #$03
  bne Slot22Close
  lda $2B
  and #$04
  beq Slot22Close
  stz $1C
  stz $1D
  lda a:$09CC
  and #$07
  bne Slot22Close
  lda #$00
  jsr Slot22Record10
  rep #$20
  .a16
  lda #$FD00
  jsl B01_MIRROR_H
  sta $1A
  sep #$20
  .a8
  at $BCE9
Slot22Close:
  sep #$30
  jsl B02_ON_SCREEN
  lda $0E
  bne @on
  lda #$0A
  sta $01
  stz $02
@on:
  lda $0F
  sta $37
  rtl

  at $BCFE
Slot22Hold:
  lda #$01
  sta $30
  lda $0A
  cmp #$21
  bne @other
  jsr Slot22Burst
  bra Slot22Leave
@other:
  ldx $39
  lda $BAE4,x
  sta $02
  stz $30
  jmp Slot22Run

  at $BD19
Slot22Child:
  jsl B04_EFFECT
  lda #$08
  sta $30
  at $BD21
Slot22Leave:
  sep #$20
  lda #$0A
  sta $01
  stz $02
  rtl

  at $BD2A
Slot22Remove:
  lda $02
  beq @wait
  dec a:$0A0D
  dec a:$0A55
  dec a:$1F35
  jml B02_DELETE
@wait:
  lda a:$0A82
  bne @later
  inc $02
@later:
  rtl

  at $BD43
Slot22Record21:
  jsl B02_FREE_MAIN
  .i16
  bne @done
  inc a:$0000,x
  lda #$21
  sta a:$000A,x
  lda #$80
  sta a:$000B,x
  rep #$20
  .a16
  lda $05
  sta a:$0005,x
  lda $08
  sta a:$0008,x
@done:
  sep #$20
  .a8
  rts
  .i8

  at $BD65
Slot22Record10:
  sta a:$0000
  jsl B02_FREE_SMALL
  .i16
  bne @done
  lda #$88
  sta a:$0000,x
  lda #$10
  sta a:$000A,x
  lda a:$0000
  sta a:$000B,x
  lda $11
  sta a:$0011,x
  lda #$12
  sta a:$0002,x
  stz a:$0018,x
  rep #$20
  .a16
  tdc
  sta a:$000C,x
  lda $05
  sta a:$0005,x
  lda $08
  sta a:$0008,x
@done:
  sep #$20
  .a8
  rts
  .i8

  at $BD9E
Slot22Burst:
  php
  sep #$20
  lda $12
  sta a:$0000
  lda #$2B
  sta a:$0001
  ldx $39
  lda $BAE2,x
  jsl B02_SPAWN
  jsl B02_SPAWN
  jsl B02_SPAWN
  jsl B02_SPAWN
  lda #$2C
  jsl B01_SOUND
  plp
  rts

  pad_to $BE34
  at $BE34
Slot22Probe:
  php
  rep #$20
  .a16
  lda $08
  jsl B02_LIMIT_LINE
  bcs @past
  plp
  rep #$02
  rts
@past:
  .a16
  lda $08
  clc
  adc #$FFF0
  jsl B02_LIMIT_LINE
  bcs @both
  plp
  sep #$02
  clc
  rts
@both:
  plp
  sep #$03
  rts
  .a8

; ---- T5 slot 23 ----
  pad_to $BE58
  at $BE58
Slot23:
  ldx $01
  at $BE5A
  jmp ($BE5D,x)
  at $BE5D
  .word Slot23Start, Slot23Follow, Slot23Flight, Slot23Rejoin, Slot23Rejoin, Slot23End

  at $BE69
Slot23Start:
  lda #$02
  sta $01
  lda #$FF
  sta $10
  sta $27
  stz $18
  stz $12
  stz $30
  stz $38
  stz $39
  lda #$13
  sta $16
  stz $3A
  stz $3B
  stz $37
  jsr Slot23Anchor
  jsr Slot23Contact
  lda a:$09E9
  and #$70
  ora #$06
  sta $11
  inc a:$0A55
  inc a:$1F35
  lda #$44
  jsl B01_SOUND
  lda #$EE
  sta $20
  lda #$BA
  sta $21
  jml B02_ON_SCREEN

  at $BEAE
Slot23Rejoin:
  stz $30
  lda #$02
  sta $01
  at $BEB4
Slot23Follow:
  jsl B01_PLAYER_END
  bcs @end
  inc $37
  lda $37
  and #$3F
  bne @pose_word
  lda #$04
  jsl B04_COUNTER
@pose_word:
  rep #$20
  .a16
  lda a:$0A09
  cmp #$CE45
  sep #$20
  .a8
  bne @end
  lda a:$09EF
  and #$7F
  cmp #$2D
  beq @rewrite
  cmp #$2E
  bne @place
@rewrite:
  sec
  sbc #$05
  ora #$80
  sta a:$09EF
@place:
  jsr Slot23Anchor
  bcs @end
  lda #$10
  sta a:$0A28
  jsr Slot23Contact
  jsr S23_COLLISION
  lda $37
  lsr a
  bcs @shown
  lda $3A
  inc $3A
  and #$03
  clc
  adc #$29
  asl a
  tay
  jsl B00_TRANSFER
@shown:
  jml B02_ON_SCREEN
@end:
  lda #$0A
  sta $01
  rtl

  pad_to $BF1B
  at $BF1B
Slot23Flight:
  lda $02
  bne @fly
  inc $02
  rep #$20
  .a16
  lda #$0300
  sta $1C
  jsl B01_MIRROR_H
  sta $1A
  lda #$0040
  sta $1E
  sep #$20
  .a8
  lda #$0E
  jsl B04_ANIM_START
@fly:
  lda $0E
  bne @on
  lda #$0A
  sta $01
  stz $02
  rtl
@on:
  jsl B04_ANIM_STEP
  jsl B02_MOVE_ACCEL8
  jml B02_ON_SCREEN

  at $BF52
Slot23End:
  dec a:$0A0D
  dec a:$0A55
  dec a:$0A9C
  dec a:$1F35
  jml B02_DELETE

  at $BF62
Slot23Anchor:
  lda #$40
  trb $11
  and a:$09E9
  tsb $11
  rep #$30
  .a16
  .i16
  lda a:$09EF
  and #$007F
  tax
  lda $3990A0,x
  and #$00FF
  tax
  bne @found
  sep #$30
  .a8
  .i8
  sec
  rts
@found:
  .a16
  .i16
  lda $399104,x
  and #$00FF
  eor #$0080
  sec
  sbc #$0080
  clc
  adc a:$09E0
  sta $08
  lda $399105,x
  and #$00FF
  eor #$0080
  sec
  sbc #$0080
  bit a:$09E8
  bvc @facing
  eor #$FFFF
  inc a
@facing:
  clc
  adc a:$09DD
  sta $05
  sep #$20
  .a8
  lda $399106,x
  ora #$80
  sta $17
  sep #$30
  .i8
  clc
  rts

  pad_to $BFC4
  at $BFC4
Slot23Contact:
  lda $17
  and #$7F
  cmp #$0E
  bne @none
  lda #$08
  jsl B01_MIRROR_H
  sta $29
  lda #$F0
  sta $2A
  jsl B04_PROBE
  cmp #$33
  bpl @contact
  jsr Slot23Target
  bcc @none
@contact:
  inc a:$0A4F
  lda #$8F
  sta $17
  inc $3B
  lda $3B
  and #$0F
  bne @done
  jsr S23_SPAWN
@done:
  rts
@none:
  lda #$08
  trb $0A84
  rts

  at $BFFE
Slot23Target:
  rep #$30
  .a16
  .i16
  lda #$BB06
  sta $20
  ldx #$0D18
@pass:
  sep #$20
  .a8
  lda a:$0000,x
  beq @next
  lda a:$002C,x
  bpl @next
  jsl B04_OVERLAP
  bcc @next
  sep #$30
  sec
  rts
@next:
  rep #$20
  .a16
  tya
  clc
  adc #$0040
  cmp #$10D8
  bcs @done
  tay
  bra @pass
@done:
  sep #$30
  .a8
  .i8
  clc
  rts
