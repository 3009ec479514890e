; Bank $01 $C000-$C7FF as the game's handler trees run it: the collision-set
; selection and the contact spawn of slot 23. Every routine is entered with D = its
; object record. Code that is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B01_MIRROR_H    = $018CA4       ; negate A when the object faces right
B01_SOUND       = $01802B       ; sound request A
B02_FREE_SMALL  = $02D859       ; free record of the small object list
B02_DELETE      = $02D933       ; delete the current record
B02_ON_SCREEN   = $02D636       ; on-screen test
B02_FREE_MAIN2  = $02D8C4       ; free record of the second part of the main list
B02_MOVE_SUB    = $02D6F8       ; motion step, X speed minus acceleration
B02_MOVE_ADD    = $02D719       ; motion step, X speed plus acceleration
B04_COUNTER     = $04A556       ; counter service
B04_ANIM_START  = $04B967       ; start animation stream A
B04_ANIM_STEP   = $04B94A       ; advance animation
B04_FRAME_GFX   = $04BCA2       ; queue frame graphics
B04_EFFECT      = $04D757       ; effect record
B02_MOVE_SIGNED = $02D7C2       ; motion step, signed accelerations
B02_MOVE        = $02D78E       ; position step by the speeds
B04_HITBOX      = $04CC5C       ; hitbox overlap test against record X
B01_PLACE       = $018B99       ; place beside the player by the pose tables

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $C030

; ---- Slot 23: collision set and contact spawn ----
  at $C030
CollisionSet:
  .a8
  .i8
  rep #$20
  .a16
  lda $17
  and #$007F
  sec
  sbc #$000C
  asl a
  asl a
  clc
  adc #$BAEE
  sta $20
  sep #$20
  .a8
  rts

  at $C046
ContactSpawn:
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
  ora #$30
  sta a:$0011,x
  stz a:$0001,x
  stz a:$0002,x
  lda $18
  sta a:$0018,x
  rep #$20
  .a16
  lda #$0004
  jsl B01_MIRROR_H
  clc
  adc $05
  sta a:$0005,x
  lda $08
  clc
  adc #$FFFC
  sta a:$0008,x
  lda #$0045
  jsl B01_SOUND
@done:
  plp
  .a8
  .i8
  rts
  at $C095

; ---- T5 slots 25 and 26: follower of the slot-0CC8 object ----
FollowerRoot:
  ldx $01
  jmp (FollowerStates,x)

  at $C09A
FollowerStates:
  .word FollowerSetUp, FollowerStep, FollowerStep, FollowerStep, FollowerStep

  at $C0A4
FollowerSetUp:
  lda #$02
  sta $01
  dec a
  sta $0E
  stz $1A
  stz $1B

  at $C0AF
FollowerStep:
  stx $30
  lda a:$0CD7
  bit #$40
  bne @goes_on
  jml B02_DELETE
@goes_on:
  bit #$08
  beq @type_kept
  lda #$1A
  sta $0A
@type_kept:
  stz $30
  lda a:$0CD9
  sta $11
  rep #$20
  .a16
  lda a:$0CD7
  and #$0030
  lsr a
  lsr a
  clc
  adc #$BB0A
  sta $20
  lda a:$0CCD
  sta $05
  lda a:$0CD0
  sta $08
  sep #$20
  .a8
  rtl

  pad_to $C0E8
; ---- T5 slot 29: root and parent states ----
  at $C0E8
Slot29Root:
  lda $0B
  beq @parent
  jmp ChildDispatch
@parent:
  ldx $01
  jmp (ParentStates,x)

  at $C0F4
ParentStates:
  .word ParentStart, ParentRun, ParentFinish, ParentResume, ParentFinish, ParentDelete

  at $C100
ParentStart:
  lda #$00
  jsl B04_COUNTER
  lda #$02
  sta $01
  lda #$FF
  sta $10
  inc a:$0A55
  stz $30
  lda #$10
  sta $38
  lda #$0C
  sta $12
  lda a:$09E9
  and #$70
  ora #$06
  sta $11
  jsl B01_PLACE
  rep #$20
  .a16
  lda #$FF80
  bit $10
  bvc @left
  lda #$0080
@left:
  sta $1A
  stz $1C
  lda #$0800
  sta $1E
  lda #$BB1A
  sta $20
  lda #$DCF0
  sta $31
  sep #$20
  .a8
  rep #$10
  .i16
  ldy #$0003
@make:
  jsl B02_FREE_MAIN2
  bne @made
  inc a:$0000,x
  lda #$1D
  sta a:$000A,x
  tya
  sta a:$000B,x
  lda $11
  sta a:$0011,x
  lda $18
  sta a:$0018,x
  rep #$20
  .a16
  tdc
  sta a:$000C,x
  lda $05
  sta a:$0005,x
  lda $08
  sta a:$0008,x
  sep #$20
  .a8
  dey
  bne @make
@made:
  sep #$10
  .i8
  lda #$3A
  sta $16
  jml B02_ON_SCREEN

  at $C189
ParentResume:
  lda #$02
  sta $01
  stz $30

  at $C18F
ParentRun:
  lda $02
  bne @second
  jsr TypeThreeContact
  bcc @no_contact
  inc $02
  lda #$02
  sta $12
  stz $18
  inc $30
  lda #$54
  sta $16
  lda #$2D
  sta $31
  lda #$DD
  sta $32
  lda #$00
  jsl B04_ANIM_START
  jsl B04_FRAME_GFX
  jml B02_ON_SCREEN
@no_contact:
  lda $0E
  bne @on_screen
  lda #$0A
  sta $01
  rtl
@on_screen:
  lda $38
  beq @move
  dec $38
  bne @move
  lda #$40
  sta $1F
@move:
  bit $11
  bvs @right
  jsl B02_MOVE_SUB
  rep #$20
  .a16
  lda #$FB00
  cmp $1A
  bmi @limited
  sta $1A
  bra @limited
@right:
  .a8
  jsl B02_MOVE_ADD
  rep #$20
  .a16
  lda #$0500
  cmp $1A
  bpl @limited
  sta $1A
@limited:
  jml B02_ON_SCREEN
@second:
  .a8
  lda $0E
  beq @ends
  lda $0F
  bpl @going
@ends:
  lda #$0A
  sta $01
  jml B02_ON_SCREEN
@going:
  beq @advance
  lda $03
  bne @advance
  inc $03
  jsr FiveRecordSpawn
@advance:
  jsl B04_ANIM_STEP
  jml B02_ON_SCREEN
  pad_to $C21C

  at $C21C
ParentFinish:
  lda $02
  bne @playing
  inc $02
  lda #$02
  sta $12
  lda #$02
  jsl B04_ANIM_START
@playing:
  lda $0F
  bpl @step
  lda #$0A
  sta $01
@step:
  jsl B04_ANIM_STEP
  jsl B04_FRAME_GFX
  jml B02_ON_SCREEN

  at $C240
ChildEnd:
  lda #$0A
  sta $01
  jml B04_EFFECT

  at $C248
ParentDelete:
  dec a:$0A0D
  dec a:$0A55
  jml B02_DELETE

ChildDispatch:
  ldx $01
  jmp (ChildStates,x)

  at $C257
ChildStates:
  .word $C263, $C2FB, $C36D, $C2F5, ChildEnd, $C38E
  at $C263
ChildStart:
  lda #$02
  sta $01
  lda #$FF
  sta $10
  inc a:$0A0D
  inc a:$0A55
  inc $30
  ldx $0B
  lda $BB28,x
  sta $37
  lda #$01
  sta $38
  lda $11
  and #$F1
  ora $BB2C,x
  sta $11
  rep #$20
  .a16
  lda $0B
  and #$00FF
  dec a
  asl a
  tax
  lda $BB22,x
  and #$00FF
  bit #$0080
  beq @right
  ora #$FF00
@right:
  clc
  adc $05
  sta $05
  lda $BB23,x
  and #$00FF
  bit #$0080
  beq @down
  ora #$FF00
@down:
  clc
  adc $08
  sta $08
  lda #$BB1E
  sta $20
  lda #$DCF0
  sta $31
  lda $0B
  and #$00FF
  dec a
  xba
  clc
  adc #$B800
  sta $39
  sep #$20
  .a8
  jsr TrailFill
  jsr Followers
  stz $3D
  jsr ScriptStep
  lda #$3A
  sta $16
  lda #$03
  jsl B04_ANIM_START
  lda $0B
  cmp #$01
  bne @on_screen
  jsl B04_FRAME_GFX
@on_screen:
  jml B02_ON_SCREEN
  ; The start as described is shorter than its window; the rest is not known.
  pad_to $C2F5

; ---- Slot 29 child: states 2 and 6 ----
  at $C2F5
ChildResume:
  lda #$02
  sta $01
  stz $30

  at $C2FB
ChildRun:
  lda $0E
  bne @on_screen
  lda #$0A
  sta $01
  stz $02
  rtl
@on_screen:
  ldx $02
  jsr (ChildSubStates,x)
  jsr TrailAppend
  jml B02_ON_SCREEN

  at $C312
ChildSubStates:
  .word FirstPhase, ChildLaunched

  at $C316
FirstPhase:
  jsr ParentTest
  bcs @launch
  bne @gone
  jsr ScriptStep
  jsl B02_MOVE
  jmp ParentTerm
@gone:
  lda #$0A
  sta $01
  stz $02
  rts
@launch:
  lda $0B
  cmp #$01
  beq @gone
  lda #$02
  sta $02
  stz $30
  lda #$20
  jsl B01_MIRROR_H
  sta $1F
  lda $0B
  dec a
  dec a
  tax
  lda $BB30,x
  sta $1E
  rep #$30
  .a16
  .i16
  ldx $0C
  lda a:$0005,x
  sta $05
  lda a:$0008,x
  sta $08
  lda #$0200
  jsl B01_MIRROR_H
  sta $1A
  stz $1C
  sep #$30
  .a8
  .i8
  rts

  at $C368
ChildLaunched:
  jsl B02_MOVE_SIGNED
  rts

  at $C36D
; ---- Slot 29 child: finishing state 4 and removal ----
  at $C36D
ChildFinish:
  lda $02
  bne @playing
  inc $02
  lda #$05
  jsl B04_ANIM_START
@playing:
  lda $0F
  bpl @step
  lda #$0A
  sta $01
  stz $02
@step:
  jsl B04_ANIM_STEP
  jsr TrailAppend
  jml B02_ON_SCREEN

  at $C38E
ChildRemove:
  lda $02
  bne @later
  inc $02
  lda #$1E
  sta $38
  pea $067F
  plb
  rep #$20
  .a16
  ldy $3D
  lda #$FFFF
  sta ($39),y
  sep #$20
  .a8
  plb
@wait:
  rtl
@later:
  lda $3D
  clc
  adc #$08
  sta $3D
  dec $38
  bne @wait
  dec a:$0A0D
  dec a:$0A55
  jml B02_DELETE
  pad_to $C3BE

; ---- Slot 29 child: motion-script step ----
  at $C3BE
ScriptStep:
  dec $38
  bne @done
@row:
  ldx $37
  lda $BB37,x
  bne @load
  stz $37
  bra @row
@load:
  sta $38
  lda $BB38,x
  sta $12
  rep #$20
  .a16
  lda $BB39,x
  sta $1A
  lda $BB3B,x
  sta $1C
  sep #$20
  .a8
  lda $37
  clc
  adc #$06
  sta $37
@done:
  rts

  at $C3EA
ParentTerm:
  rep #$30
  .a16
  .i16
  ldx $0C
  lda a:$0005,x
  sec
  sbc a:$0022,x
  clc
  adc $05
  sta $05
  sep #$30
  .a8
  .i8
  rts
  at $C3FD

; ---- Slot 29 child: parent test ----
  at $C3FD
ParentTest:
  rep #$10
  .i16
  ldx $0C
  lda a:$0000,x
  beq @gone
  lda a:$000A,x
  cmp $0A
  bne @gone
  lda a:$0001,x
  cmp #$04
  beq @launch
  cmp #$08
  beq @launch
  lda a:$0002,x
  bne @gone
  sep #$10
  .i8
  lda #$00
  clc
  rts
@launch:
  sep #$10
  lda #$01
  sec
  rts
@gone:
  sep #$10
  lda #$01
  clc
  rts

  at $C42F

; ---- Slot 29 parent: type-3 contact test and five-record spawn ----
  at $C42F
TypeThreeContact:
  rep #$30
  .a16
  .i16
  ldx #$10D8
@scan:
  lda a:$0000,x
  and #$00FF
  beq @next
  lda a:$000A,x
  and #$00FF
  cmp #$0003
  beq @found
@next:
  txa
  clc
  adc #$0040
  tax
  cpx #$1318
  bcc @scan
  bra @none
@found:
  sep #$20
  .a8
  lda a:$0001,x
  cmp #$02
  beq @state_ok
  cmp #$06
  bne @none
@state_ok:
  lda a:$0002,x
  cmp #$02
  bne @none
  jsl B04_HITBOX
  bcc @none
  rep #$20
  .a16
  lda a:$0005,x
  sta $05
  lda a:$0008,x
  sta $08
  lda a:$0011,x
  and #$0040
  beq @ahead
  lda a:$1E5D
  sec
  sbc #$0080
  bra @put
@ahead:
  lda a:$1E5D
  clc
  adc #$0180
@put:
  sta a:$0005,x
  sep #$30
  .a8
  .i8
  sec
  rts
@none:
  sep #$30
  clc
  rts
  at $C49D

  at $C49D
FiveRecordSpawn:
  rep #$10
  .i16
  ldy #$0004
@make:
  jsl B02_FREE_MAIN2
  bne @done
  inc a:$0000,x
  lda $BB32,y
  sta a:$000A,x
  tya
  sta a:$000B,x
  lda $11
  sta a:$0011,x
  rep #$20
  .a16
  lda $05
  sta a:$0005,x
  lda $08
  sta a:$0008,x
  sep #$20
  .a8
  dey
  bpl @make
@done:
  sep #$10
  .i8
  rts
  pad_to $C4D0
  at $C4D0
; ---- Slot 29 child: trail ring append and fill ----
TrailAppend:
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
  iny
  iny
  sep #$20
  .a8
  lda $12
  sta ($39),y
  plb
  tya
  clc
  adc #$04
  sta $3D
  rts

  at $C4F2
Followers:
  rep #$10
  .i16
  ldy #$0001
@make:
  jsl B02_FREE_SMALL
  bne @done
  lda #$88
  sta a:$0000,x
  lda #$32
  sta a:$000A,x
  lda $11
  sta a:$0011,x
  tya
  sta a:$000B,x
  lda $18
  sta a:$0018,x
  rep #$20
  .a16
  tdc
  sta a:$000C,x
  lda $39
  sta a:$001A,x
  sep #$20
  .a8
  dey
  bpl @make
@done:
  sep #$10
  .i8
  rts

  at $C528
TrailFill:
  rep #$30
  .a16
  .i16
  pea $067F
  plb
  ldy #$00FE
@entry:
  lda #$0000
  sta ($39),y
  dey
  dey
  sta ($39),y
  dey
  dey
  lda #$7F00
  sta ($39),y
  dey
  dey
  sta ($39),y
  dey
  dey
  bpl @entry
  plb
  sep #$30
  .a8
  .i8
  rts
  at $C54D

; ---- T5 slot 31: root, start, travel, finishing and closing ----
B01_TRAIL_POS   = $A34B         ; append a position entry to the trail ring (JSR)
B01_TRAIL_END   = $A369         ; append an end-of-trail entry (JSR)
B01_TRAIL_FILL  = $A3B7         ; fill the trail ring with $7F00 (JSR, 16-bit A)

Slot31:
  ldx $01
  jsr ($C553,x)
  rtl
  at $C553
  .word Slot31Start, Slot31Travel, Slot31Finish, Slot31Resume, Slot31Finish, Slot31Close

  at $C55F
Slot31Start:
  lda #$02
  sta $01
  stz $30
  inc a:$0A55
  lda #$FF
  sta $10
  stz $12
  stz $37
  lda #$14
  sta $3C
  lda $0A
  sec
  sbc #$1F
  sta $38
  asl a
  sta $02
  asl a
  tay
  ldx $38
  lda $BBC8,x
  sta $18
  lda $BBCA,y
  sta $16
  lda $BBCC,y
  sta $31
  lda $BBCD,y
  sta $32
  lda $BBCB,y
  jsl B04_ANIM_START
  lda $0B
  cmp #$02
  bpl @motion
  jsl B04_FRAME_GFX
@motion:
  lda $0B
  asl a
  asl a
  asl a
  tax
  lda $BBA0,x
  jsl B01_MIRROR_H
  sta $1E
  lda $BBA1,x
  jsl B01_MIRROR_H
  sta $1F
  lda $BBA6,x
  sta $3B
  lda $11
  and #$70
  ora $3B
  sta $11
  rep #$20
  .a16
  lda $BBA2,x
  jsl B01_MIRROR_H
  sta $1A
  lda $BBA4,x
  sta $1C
  lda $38
  and #$00FF
  asl a
  asl a
  clc
  adc #$BB98
  sta $20
  lda $0B
  and #$00FF
  beq @done
  dec a
  xba
  lsr a
  clc
  adc #$B800
  sta $39
  stz $3D
  stz $3E
  jsr B01_TRAIL_FILL
  jsr Slot31Followers
@done:
  sep #$30
  .a8
  rts
  ; The start as described is shorter than its window; the rest is not known.
  pad_to $C60A

  at $C60A
Slot31Resume:
  lda #$02
  sta $01
  stz $30
  at $C610
Slot31Travel:
  rep #$20
  .a16
  bit $10
  bvs @flipped
  lda #$F800
  cmp $1A
  bpl @store
  bra @limited
@flipped:
  lda #$0800
  cmp $1A
  bpl @limited
@store:
  sta $1A
@limited:
  sep #$20
  .a8
  jsl B02_MOVE_SIGNED
  jsl B04_ANIM_STEP
  lda $0B
  cmp #$02
  bpl @shown
  jsl B04_FRAME_GFX
@shown:
  jsl B02_ON_SCREEN
  ldx $02
  jsr ($C652,x)
  lda $0E
  bne @on
  lda #$0A
  sta $01
  stz $02
  sta $30
@on:
  rts
  at $C652
  .word Slot31Drops, Slot31Record

  at $C656
Slot31Drops:
  lda a:$09CB
  and #$03
  bne @done
  jsr Slot31Drop
  inc $37
@done:
  rts

  at $C663
Slot31Record:
  jmp B01_TRAIL_POS

  at $C666
Slot31Finish:
  ldx $02
  jmp ($C66B,x)
  at $C66B
  .word Slot31Pin, Slot31Play

  at $C66F
Slot31Pin:
  rep #$30
  .a16
  .i16
  lda $33
  sta $05
  lda $35
  sta $08
  sep #$30
  .a8
  .i8
  inc $30
  lda #$02
  sta $02
  jsl B02_ON_SCREEN
  jsr Slot31Look
  bra Slot31TrailEnd

  at $C68A
Slot31Play:
  lda $0F
  bpl @running
  lda #$0A
  sta $01
  stz $02
@running:
  jsl B02_ON_SCREEN
  jsl B04_ANIM_STEP
  jsl B04_FRAME_GFX
  at $C6A0
Slot31TrailEnd:
  lda $0B
  beq @done
  jsr B01_TRAIL_END
@done:
  rts

  at $C6A8
Slot31Close:
  ldx $02
  jmp ($C6AD,x)
  at $C6AD
  .word Slot31CloseSet, Slot31CloseWait

  at $C6B1
Slot31CloseSet:
  lda #$0A
  sta $37
  inc $02
  inc $02
  rts

  at $C6BA
Slot31CloseWait:
  lda $0B
  beq @count
  jsr B01_TRAIL_END
@count:
  dec $37
  bne @done
  dec a:$0A55
  jsl B02_DELETE
@done:
  rts

  at $C6CD
Slot31Drop:
  rep #$10
  .i16
  sep #$20
  lda a:$0A82
  cmp #$10
  bpl @done
  jsl B02_FREE_SMALL
  bne @done
  inc a:$0000,x
  lda #$34
  sta a:$000A,x
  lda $11
  sta a:$0011,x
  lda $37
  sta a:$000B,x
  lda $18
  sta a:$0018,x
  lda #$02
  sta a:$0010,x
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

  at $C70D
Slot31Followers:
  rep #$10
  .i16
  ldy #$0001
@make:
  jsl B02_FREE_SMALL
  bne @done
  lda #$0F
  sta a:$000A,x
  inc a:$0000,x
  lda $11
  sta a:$0011,x
  lda $18
  sta a:$0018,x
  tya
  ora #$10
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
  bpl @make
@done:
  sep #$10
  .i8
  rts

  at $C743
Slot31Look:
  lda $38
  asl a
  asl a
  tay
  lda $BBD2,y
  sta $16
  lda $BBD4,y
  sta $31
  lda $BBD5,y
  sta $32
  lda $BBD3,y
  jsl B04_ANIM_START
  jsl B04_FRAME_GFX
  rts

; ---- T5 slot 32: root, start, run, resume, reach out and hold ----
B01_PLACE_PARENT = $C85A        ; place the slot-32 parent, save +$02 in +$38 (JSR)

  at $C763
Slot32:
  ldx $01
  jmp ($C768,x)
  at $C768
  .word Slot32Start, Slot32Run, Slot32Resume, Slot32Resume, Slot32Resume

  at $C772
Slot32Start:
  lda #$02
  sta $01
  lda #$3D
  sta $16
  lda a:$0CE0
  sta $18
  lda a:$0CDA
  sta $12
  lda $0B
  bne @child
  lda #$01
  jsl B04_ANIM_START
  stz $39
  stz $30
  jsl B02_FREE_MAIN2
  .i16
  bne @none
  inc a:$0000,x
  lda $0A
  sta a:$000A,x
  inc a:$000B,x
@none:
  sep #$10
  .i8
  bra Slot32Run
@child:
  lda #$06
  sta $02
  inc $30
  lda #$09
  sta $17
  bra Slot32Run

  at $C7B3
Slot32Resume:
  lda #$02
  sta $01
  lda $38
  sta $02
  stz $30
  at $C7BD
Slot32Run:
  lda a:$0CD9
  sta $11
  ldx $02
  jmp ($C7C7,x)
  at $C7C7
  .word Slot32Reach, Slot32Hold, $C803, $C818, $C836, $C845

  at $C7D3
Slot32Reach:
  lda $39
  cmp #$07
  bpl @hold
  inc $39
  bra @place
@hold:
  inc $02
  inc $02
  lda #$1C
  sta $37
@place:
  jsl B04_ANIM_STEP
  jsr B01_PLACE_PARENT
  jml B02_ON_SCREEN

  at $C7F0
Slot32Hold:
  dec $37
  bne @place
  inc $02
  inc $02
@place:
  jsl B04_ANIM_STEP
  jsr B01_PLACE_PARENT
  jml B02_ON_SCREEN
  at $C803
