; Bank $03 $8000-$97FF as the game runs it: the VRAM queue appender, the spawner and the
; small object and screen routines of $8000-$87FF; the Cx4 object table, the gauge and
; the hit-point bars of $8800-$93EC; the slot-$0CC8 type-0 object and its first sub-state
; handlers of $93ED-$97FF. The routines of $9800-$A7FF that these reach (the object's other
; sub-states and helpers) stand here as small stand-ins, except the shared hand-over tails
; and the closing bounds step, which belong to the routines above. Code that is not ours
; stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B00_VRAM_LIST   = $00868D       ; append VRAM descriptor list A to the queue
B00_TASK        = $00E97B       ; start the task in task slot 3 with parameter A
B01_REQUEST     = $01802B       ; request ring writer
B01_COLOURS     = $01804A       ; colour loader
B02_WIDE        = $02D611       ; on-screen test, widest window
B02_ON_SCREEN   = $02D636       ; on-screen test, writes +$0E
B02_MOVE        = $02D78E       ; motion step
B02_MOVE_X      = $02D7F3       ; horizontal motion step
B02_FIND_SMALL  = $02D859       ; free record of the small object list
B02_FREE        = $02D928       ; free the record at D
B04_ANIM_STEP   = $04B94A       ; advance the animation stream
B04_ANIM_START  = $04B967       ; start sequence A of animation +$16
B04_FRAME_GFX   = $04BCA2       ; queue the current frame graphics
B04_RANDOM      = $04BE35       ; pseudo-random byte
B04_TERRAIN     = $04C0F7       ; terrain collision
B04_OVERLAP     = $04CC5C       ; hitbox overlap with the record at X

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

; ---- $8000: two-row position step (built from its effects) ----
  at $8000
  .a8
  .i8
PosStep:
  lda a:$00AD
  bit #$D0
  beq @look
  rtl
@look:
  lda a:$00AD
  bit #$08
  bne @b3
  bit #$04
  bne @b2
  bit #$02
  bne @b1
  bit #$01
  beq @done
  lda $29
  cmp #$24
  beq @wrap0
  cmp #$51
  beq @wrap0
  clc
  adc #9
  bra @store
@wrap0:
  sec
  sbc #$24
  bra @store
@b1:
  lda $29
  beq @wrap1
  cmp #$2D
  beq @wrap1
  sec
  sbc #9
  bra @store
@wrap1:
  clc
  adc #$24
  bra @store
@b3:
  lda $29
  sec
  sbc #$2D
  bpl @store
  clc
  adc #$5A
  bra @store
@b2:
  lda $29
  clc
  adc #$2D
  cmp #$5A
  bcc @store
  sbc #$5A
@store:
  sta $29
  lda #$1C
  jsl B01_REQUEST
@done:
  sep #$02
  rtl

  pad_to $8063
; ---- $8063: flag count (built from its effects) ----
  at $8063
FlagCount:
  sep #$30
  lda #0
  ldx #$0E
@loop:
  bit $1FBC,x
  bvc @next
  inc a
@next:
  dex
  dex
  bpl @loop
  sta $2C
  cmp #8
  rtl

  pad_to $807D
; ---- $807D: VRAM transfer queue appender ----
  at $807D
VramQueue:
  sep #$30
  phd
  pea $0000
  pld
  sta $02
  and #$7F
  asl a
  tay
  lda $9CB2,y
  sta $10
  lda $9CB3,y
  sta $11
  ldx $A5
  ldy #0
  at $8098
@entry:
  lda ($10),y
  beq @end
  at $809C
  sta $00
  sta $0603,x
  iny
  lda #$80
  sta $0600,x
  inx
  at $80A8
  lda ($10),y
  sta $0600,x
  iny
  inx
  lda ($10),y
  sta $0600,x
  iny
  inx
  inx
  at $80B7
@data:
  lda ($10),y
  sta $0600,x
  iny
  inx
  dec $00
  bne @data
  at $80C2
  bra @entry
  at $80C4
@end:
  stx $A5
  pld
  rtl

; ---- $80C8: object at $0D18 ----
  at $80C8
Obj0D18:
  sep #$30
  phd
  pea $0D18
  pld
  ldx $01
  at $80D1
  jsr ($80D6,x)
  pld
  rtl
  at $80D6
  .word Obj0D18Init, Obj0D18Place
  at $80DA
Obj0D18Init:
  stz $18
  lda #$38
  sta $11
  lda #$56
  sta $16
  lda #2
  jsl B04_ANIM_START
  stz $12
  lda #2
  sta $01
  rts
  at $80F1
Obj0D18Place:
  ldx $1E81
  rep #$20
  .a16
  lda $9C04,x
  sta $05
  lda $9C06,x
  sta $08
  sep #$20
  .a8
  jsl B04_ANIM_STEP
  jsl B02_ON_SCREEN
  rts

; ---- $810B: object at $0D58 ----
  at $810B
Obj0D58:
  sep #$30
  phd
  pea $0D58
  pld
  lda $1EBF
  beq @off
  ldx $01
  at $8119
  jsr ($811E,x)
@off:
  pld
  rtl
  at $811E
  .word Obj0D58Init, Obj0D58Place
  at $8122
Obj0D58Init:
  stz $18
  lda #$38
  sta $11
  lda #$56
  sta $16
  lda #1
  jsl B04_ANIM_START
  stz $12
  lda #2
  sta $01
  rts
  at $8139
Obj0D58Place:
  ldx $1E81
  lda $9C0C,x
  cmp #$80
  beq @held
  rep #$20
  .a16
  lda $9C08,x
  sta $05
  lda $9C0A,x
  sta $08
  sep #$20
  .a8
  jsl B04_ANIM_STEP
  jsl B02_ON_SCREEN
@held:
  rts

; ---- $815A: second camera record Y slide ----
  at $815A
Slide:
  phd
  pea $1E98
  pld
  lda $27
  beq @run
  lda #8
  sta $01
@run:
  ldx $01
  at $8169
  jsr ($817A,x)
  rep #$20
  .a16
  lda $08
  and #$01FF
  sta a:$00B7
  sep #$20
  .a8
  pld
  rtl
  at $817A
  .word SlideInit, SlideWait, SlideUp, SlideDown, SlideHold
; State 0 (built from its effects).
  at $8184
SlideInit:
  rep #$20
  .a16
  stz a:$00B7
  stz $05
  lda #$0200
  sta $08
  sep #$20
  .a8
  lda #1
  sta $27
  stz $29
  stz $2A
  stz $2B
  lda #2
  sta $01
  rts
  pad_to $81A8
; State 2 (built from its effects).
  at $81A8
SlideWait:
  lda $1E81
  cmp #$3F
  bne @stay
  lda #4
  sta $01
@stay:
  rts
  pad_to $81B5
; State 4 (built from its effects).
  at $81B5
SlideUp:
  lda #1
  sta $29
  lda $2A
  sta $2B
  lda $1E81
  cmp #$3F
  bne SlideUpTurn
  rep #$20
  .a16
  lda $08
  cmp #$0100
  beq @end
  sec
  sbc #$0002
  sta $08
  sep #$20
  .a8
  rts
@end:
  sep #$20
  stz $29
  lda #$FF
  sta $27
  rts
  pad_to $81E2
; State 6 (built from its effects).
  at $81E2
SlideDown:
  lda #1
  sta $29
  lda $2A
  sta $2B
  lda $1E81
  cmp #$3F
  bne @move
  lda #4
  sta $01
  rts
@move:
  rep #$20
  .a16
  lda $08
  cmp #$0200
  beq @end
  clc
  adc #$0002
  sta $08
  sep #$20
  .a8
  rts
@end:
  sep #$20
  stz $29
  inc a
  sta $27
  inc a
  sta $01
  rts
  pad_to $8213
; State 8 (built from its effects).
  at $8213
SlideHold:
  lda #$FF
  sta $2B
  lda $27
  rep #$20
  .a16
  bmi @top
  lda #$0200
  bra @set
@top:
  lda #$0100
@set:
  sta $08
  sep #$20
  .a8
  rts
SlideUpTurn:
  lda #6
  sta $01
  rts

  pad_to $8251
; ---- $8251: set-up of the 64-byte object ----
  at $8251
WatchSetUp:
  stz $18
  lda #$3B
  sta $11
  stz $12
  stz $3E
  rep #$20
  .a16
  lda #$F6EA
  sta $31
  lda #$7FFF
  sta $3A
  sep #$20
  .a8
  lda #$57
  sta $16
  stz $3F
  lda #2
  sta $3E
  lda $34
  sta $35
  lda #2
  sta $01
  rts
  at $827C

  pad_to $837E
; ---- $837E: move-to-target step ----
  at $837E
MoveToTarget:
  lda $3E
  beq @move
  dec a
  sta $3E
  bra @check
@move:
  at $8387
  jsl B02_MOVE
  at $838B
  jsl B02_ON_SCREEN
@check:
  lda $34
  cmp $35
  beq @same
  lda #$02
  sta $3A
  lda #$10
  sta $3B
  stz $3F
  lda #2
  sta $01
  rts
@same:
  lda $3F
  bne @anim
  rep #$20
  .a16
  lda $3A
  sec
  sbc $3C
  cmp #$1002
  bcs @keep
  lda #$1002
@keep:
  sta $3A
  sep #$20
  .a8
@anim:
  at $83BB
  jsl B04_ANIM_STEP
  lda #4
  sta $27
  stz $28
  lda #1
  sta $29
  stz $2A
  at $83CB
  jsr Arrived
  beq @arrived
  rts
@arrived:
  rep #$20
  .a16
  lda $36
  sta $05
  lda $38
  sta $08
  lda #$1002
  sta $3A
  sep #$20
  .a8
  lda #6
  sta $3E
  lda #6
  sta $01
  rts

; ---- $83EB: change watch (built from its effects) ----
  at $83EB
Watch:
  lda $3E
  beq @timer
  dec $3E
@timer:
  lda $34
  cmp $35
  beq @test
  lda $34
  bmi @out
  lda #2
  sta $3A
  lda #$10
  sta $3B
  stz $3F
  lda #2
  sta $01
@test:
  jsl B02_ON_SCREEN
@out:
  rts

  pad_to $840F
; ---- $840F: arrival test (built from its effects) ----
  at $840F
Arrived:
  rep #$20
  .a16
  lda $05
  sec
  sbc $36
  bpl @xabs
  eor #$FFFF
  inc a
@xabs:
  cmp $27
  bcs @far
  lda $08
  sec
  sbc $38
  bpl @yabs
  eor #$FFFF
  inc a
@yabs:
  cmp $29
  bcs @far
  sep #$22
  .a8
  rts
@far:
  rep #$02
  sep #$20
  rts

  pad_to $84B1
; ---- $84B1: entry display sequencer ----
  at $84B1
Sequencer:
  lda $1FD1
  bit #$01
  at $84B6
  beq SeqOff
  at $84B8
  phd
  pea $0DD8
  pld
  ldx $01
  at $84BF
  jsr ($84C4,x)
  at $84C2
  pld
SeqOff:
  rtl
  at $84C4
  .word SeqSetUp, SeqWait, SeqDraw, SeqStep
  at $84CC
SeqSetUp:
  stz $36
  stz $38
  stz $39
  lda #$FF
  sta $37
  lda #2
  sta $01
  rep #$20
  .a16
  lda #$7FFF
  sta $0302
  lda #$6318
  sta $0304
  lda #$4210
  sta $0306
  sep #$20
  .a8
  lda #1
  sta a:$00A1
  rts
  at $84F6
SeqWait:
  lda $36
  cmp $37
  bne @new
  at $84FC
  lda $38
  beq @idle
  at $8500
  dec $39
  bne @idle
  at $8504
  lda #6
  sta $01
@idle:
  rts
  at $8509
@new:
  sta $37
  stz $38
  stz $39
  lda #3
  sta $27
  lda #4
  sta $01
  rts
  at $8518
SeqDraw:
  lda #$40
  tsb $1F5E
  stz a:$0060
  lda $27
  phd
  pha
  pea $0000
  pld
  pla
  clc
  adc #$44
  at $852C
  jsl B00_VRAM_LIST
  at $8530
  pld
  dec $27
  bpl @more
  at $8535
  lda #6
  sta $01
@more:
  rts
  at $853A
SeqStep:
  lda $1EC1
  beq @look
  lda #$40
  trb $1F5E
  jmp SeqEmpty2Call
  at $8547
@look:
  ldx $36
  cpx $37
  beq @group
  at $854D
  stx $37
  stz $38
  stz $39
  lda #3
  sta $27
  lda #4
  sta $01
  bra SeqTail
  at $855D
@group:
  lda $9C0C,x
  bpl @run
  cmp #$FF
  beq SeqBack
  bra SeqTail
  at $8568
@run:
  lda #$40
  tsb $1F5E
  lda $9C0C,x
  asl a
  clc
  adc $9C0C,x
  sec
  sbc #3
  tay
  lda $38
  cmp #2
  beq @step2
  cmp #1
  beq @step1
  at $8583
  lda $9C7E,y
  at $8586
  jsr Flags0
  ora #$80
  at $858B
  jsl B00_TASK
  at $858F
  jsr SeqEmpty1
  inc $38
  lda #$10
  sta $39
  bra SeqDone
  at $859A
@step1:
  lda $9C7F,y
  at $859D
  jsr Flags1
  ora #$80
  at $85A2
  jsl B00_TASK
  inc $38
  lda #$10
  sta $39
  bra SeqDone
  at $85AE
@step2:
  lda $9C80,y
  at $85B1
  jsr Flags2
  ora #$80
  at $85B6
  jsl B00_TASK
  stz $38
  stz $39
  at $85BE
SeqDone:
  lda #2
  sta $01
  rts
  at $85C3
SeqBack:
  lda #2
  sta $01
  at $85C7
SeqTail:
  lda #$40
  trb $1F5E
  at $85CC
SeqEmpty2Call:
  jsr SeqEmpty2
  rts
  at $85D0
SeqEmpty1:
  rts
  at $85D1
SeqEmpty2:
  rts

; ---- $85D2, $862F, $868C: step-flag selectors (built from their effects) ----
.macro flag_selector b8, f8, b7, f7, b6, f6, b5, f5, b4, f4, b3, f3, b2, f2, b1, f1
  .local r8, r7, r6, r5, r4, r3, r2, done, clear
  pha
  lda $9C0C,x
  cmp #8
  beq r8
  cmp #7
  beq r7
  cmp #6
  beq r6
  cmp #5
  beq r5
  cmp #4
  beq r4
  cmp #3
  beq r3
  cmp #2
  beq r2
  lda f1
  bit #b1
  bra done
r8:
  lda f8
  bit #b8
  bra done
r7:
  lda f7
  bit #b7
  bra done
r6:
  lda f6
  bit #b6
  bra done
r5:
  lda f5
  bit #b5
  bra done
r4:
  lda f4
  bit #b4
  bra done
r3:
  lda f3
  bit #b3
  bra done
r2:
  lda f2
  bit #b2
done:
  beq clear
  pla
  rts
clear:
  pla
  inc a
  rts
.endmacro
  at $85D2
Flags0:
  flag_selector $80,$1FD4, $40,$1FD4, $20,$1FD4, $10,$1FD4, $08,$1FD4, $04,$1FD4, $02,$1FD4, $01,$1FD4
  at $862F
Flags1:
  flag_selector $80,$1FD1, $40,$1FD1, $04,$1FD7, $20,$1FD1, $02,$1FD7, $08,$1FD7, $10,$1FD1, $01,$1FD7
  at $868C
Flags2:
  flag_selector $02,$1FD1, $01,$1FD1, $40,$1FD7, $04,$1FD1, $80,$1FD7, $20,$1FD7, $08,$1FD1, $10,$1FD7

; ---- $86E9: small-object spawner ----
  at $86E9
Spawn:
  sep #$20
  rep #$10
  .i16
  at $86ED
  jsl B02_FIND_SMALL
  bne @full
  at $86F3
  lda #2
  sta a:$0001,x
  stz a:$0002,x
  stz a:$0003,x
  inc a:$0000,x
  lda #$10
  sta a:$000A,x
  stz a:$0018,x
  lda #$34
  sta a:$0011,x
  lda #$0D
  sta a:$000B,x
  lda #$17
  sta a:$0016,x
  lda #2
  sta a:$0012,x
  stz a:$0006,x
  stz a:$0009,x
  at $8723
  jsl B04_RANDOM
  and #$1F
  clc
  adc #$68
  sta a:$0005,x
  at $872F
  jsl B04_RANDOM
  and #$1F
  clc
  adc #$60
  sta a:$0008,x
  at $873B
  rep #$20
  .a16
  phd
  txa
  tcd
  sep #$30
  .a8
  .i8
  lda #0
  at $8744
  jsl B04_ANIM_START
  pld
  at $8749
@full:
  sep #$30
  rtl

  pad_to $8EB3
; ---- $8EB3, $8EF9: the visible-object lists (built from their effects) ----
.macro list_loop count, list
  .local loop, next
  stz $0E
loop:
  lda #0
  xba
  lda $0E
  cmp count
  bcs next
  asl a
  tay
  ldx list,y
  jsr CxAppend
  inc $0E
  bra loop
next:
.endmacro
  .i16
  at $8EB3
CxLists1:
  list_loop $E8, $0700
  list_loop $E9, $0740
  list_loop $EA, $0780
  rts
  at $8EF9
CxLists2:
  list_loop $EB, $07C0
  list_loop $EC, $0800
  list_loop $ED, $0840
  rts

; ---- $8F3F: the object list at $0AE8 ----
.macro one_record rec
  .local skip
  lda rec
  beq skip
  lda rec + $0E
  beq skip
  ldx #rec
  jsr CxAppend
skip:
.endmacro
  at $8F3F
CxList0AE8:
  one_record $0B08
  one_record $0B28
  one_record $0AE8
  rts

; ---- $8F70: one entry of the Cx4 object table ----
  at $8F70
CxAppend:
  lda $6620
  inc $6620
  rep #$20
  .a16
  and #$00FF
  asl a
  asl a
  asl a
  asl a
  tay
  sep #$20
  .a8
  lda $11,x
  and #$C0
  sta $6226,y
  lda $11,x
  and #$3F
  sta $6224,y
  lda $18,x
  sta $6225,y
  rep #$20
  .a16
  lda $05,x
  sta $6220,y
  lda $08,x
  sta $6222,y
  phx
  lda $16,x
  and #$00FF
  sta $14
  asl a
  clc
  adc $14
  tax
  lda $0D8000,x
  sta $1C
  lda $0D8002,x
  sta $1E
  plx
  phy
  lda $17,x
  and #$007F
  sta $14
  asl a
  clc
  adc $14
  tay
  lda [$1C],y
  sta $18
  iny
  lda [$1C],y
  sta $19
  ply
  lda $18
  sta $6227,y
  lda $19
  sta $6228,y
  sep #$20
  .a8
  rts
  pad_to $8FE2

; ---- $8FE2: the player ----
  at $8FE2
CxPlayer:
  ldx #$09D8
  lda $0E,x
  beq @off
  jsr CxAppend
@off:
  rts

; ---- $8FED: hit-point bar ----
  at $8FED
HpBar:
  lda #0
  xba
  lda $1F22
  tax
  at $8FF4
  jmp ($8FF7,x)
  at $8FF7
  .word HpSetUp, HpRedraw, HpPark, HpReserve, HpNothing, HpObjSetUp, HpObjRedraw

; Player set-up (built from its effects).
  at $9005
HpSetUp:
  lda #$10
  sta $E4
  lda #$00
  sta $E5
  lda #$04
  sta $E6
  lda #$80
  tsb $09FF
  lda #$AA
  sta $6200
  sta $6201
  sta $6202
  sta $6203
  ldx #$0000
@loop:
  lda #$08
  sta $6000,x
  lda #$E0
  sta $6001,x
  lda #$80
  sta $6002,x
  lda #$34
  sta $6003,x
  inx
  inx
  inx
  inx
  cpx #$0040
  bne @loop
  lda #$50
  sta $6001
  lda #$86
  sta $6002
  at $904E
; Player redraw.
HpRedraw:
  lda #$10
  sta $E4
  stz $E5
  lda #4
  sta $E6
  lda $1FD2
  sta $0E
  lda #$FF
  sta $10
  lda #$09
  sta $11
  lda $09FF
  bmi @drawn
  jmp HpReserve
@drawn:
  and #$7F
  cmp $1FD2
  bcc HpDraw
  lda $1FD2
  sta $09FF
  at $907A
HpDraw:
  sta $00
  lda #$40
  sta $01
  ldx #$0004
@fill:
  lda $00
  beq @empty
  sec
  sbc #8
  sta $00
  bmi @short
  lda $01
  sta $6001,x
  sec
  sbc #$10
  sta $01
  lda #$80
  sta $6002,x
  inx
  inx
  inx
  inx
  bra @fill
@short:
  asl $00
  lda $01
  sec
  sbc $00
  sta $6001,x
  sec
  sbc #$10
  sta $01
  lda #$80
  sta $6002,x
  inx
  inx
  inx
  inx
@empty:
  lda ($10)
  and #$7F
  sta ($10)
  lda $0E
  sec
  sbc ($10)
  sta $00
@eloop:
  lda $00
  sec
  sbc #8
  sta $00
  bmi @eshort
  lda $01
  sta $6001,x
  sec
  sbc #$10
  sta $01
  lda #$82
  sta $6002,x
  inx
  inx
  inx
  inx
  bra @eloop
@eshort:
  asl $00
  lda $01
  sec
  sbc $00
  sta $6001,x
  sec
  sbc #$10
  sta $01
  lda #$82
  sta $6002,x
  inx
  inx
  inx
  inx
  lda $01
  sta $6001,x
  lda #$84
  sta $6002,x
  at $9108
  rts

; Object set-up (built from its effects).
  at $9109
HpObjSetUp:
  lda #$10
  sta $E4
  lda #$00
  sta $E5
  lda #$04
  sta $E6
  lda #$80
  tsb $0CEF
  trb $09FF
  lda #$AA
  sta $6200
  sta $6201
  sta $6202
  sta $6203
  ldx #$0000
@loop:
  lda #$08
  sta $6000,x
  lda #$E0
  sta $6001,x
  lda #$80
  sta $6002,x
  lda #$34
  sta $6003,x
  inx
  inx
  inx
  inx
  cpx #$0040
  bne @loop
  lda #$50
  sta $6001
  lda #$86
  sta $6002
; Object redraw.
  at $9155
HpObjRedraw:
  lda #$10
  sta $E4
  stz $E5
  lda #4
  sta $E6
  lda #$20
  sta $0E
  lda #$EF
  sta $10
  lda #$0C
  sta $11
  lda $0CEF
  bmi @drawn
  jmp HpReserve
@drawn:
  and #$7F
  cmp $0E
  bcc @draw
  lda $0E
  sta $0CEF
@draw:
  jmp HpDraw
  at $9181
HpPark:
  ldx #$001C
@loop:
  lda #$E0
  sta $6001,x
  dex
  dex
  dex
  dex
  bpl @loop
  lda #4
  sta $1F22
  at $9194
HpReserve:
  lda #$10
  sta $E4
  stz $E5
  lda #4
  sta $E6
  at $919E
HpNothing:
  rts

; ---- $919F: gauge ----
  at $919F
Gauge:
  lda #0
  xba
  lda $1F23
  tax
  at $91A6
  jmp ($91A9,x)
  at $91A9
  .word GaugeSetUp, GaugeRedraw, GaugePark, GaugeNothing
; Set-up (built from its effects).
  at $91B1
GaugeSetUp:
  lda $0A0B
  tay
  bne @on
  lda #6
  sta $1F23
  rts
@on:
  cmp #$12
  bne @other
  lda #$34
  bra @attr
@other:
  lda #$36
@attr:
  sta $0E
  lda $1FBA,y
  ora #$80
  sta $1FBA,y
  ldx #$0000
@loop:
  lda #$18
  sta $601C,x
  lda #$E0
  sta $601D,x
  lda #$80
  sta $601E,x
  lda $0E
  sta $601F,x
  inx
  inx
  inx
  inx
  cpx #$0024
  bne @loop
  lda #$50
  sta $601D
  lda #$AC
  sta $601E
  at $91FB
GaugeRedraw:
  lda $0A0B
  tay
  lda $1FBA,y
  bmi @on
  jmp GaugeNothing
@on:
  and #$3F
  cmp #$1C
  bcc @value
  lda #$5C
  sta $1FBA,y
  lda #$1C
@value:
  sta $00
  lda #$40
  sta $01
  ldx #$0004
@fill:
  lda $00
  beq @empty
  sec
  sbc #8
  sta $00
  bmi @short
  lda $01
  sta $601D,x
  sec
  sbc #$10
  sta $01
  lda #$80
  sta $601E,x
  inx
  inx
  inx
  inx
  bra @fill
@short:
  asl $00
  lda $01
  sec
  sbc $00
  sta $601D,x
  sec
  sbc #$10
  sta $01
  lda #$80
  sta $601E,x
  inx
  inx
  inx
  inx
@empty:
  lda $1FBA,y
  and #$7F
  ora #$40
  sta $1FBA,y
  and #$3F
  sta $02
  lda #$1C
  sec
  sbc $02
  sta $00
@eloop:
  lda $00
  sec
  sbc #8
  sta $00
  bmi @eshort
  lda $01
  sta $601D,x
  sec
  sbc #$10
  sta $01
  lda #$82
  sta $601E,x
  inx
  inx
  inx
  inx
  bra @eloop
@eshort:
  asl $00
  lda $01
  sec
  sbc $00
  sta $601D,x
  sec
  sbc #$10
  sta $01
  lda #$82
  sta $601E,x
  inx
  inx
  inx
  inx
  lda $01
  sta $601D,x
  lda #$84
  sta $601E,x
  at $92AA
GaugeNothing:
  rts
  at $92AB
GaugePark:
  ldx #$001C
@loop:
  lda #$E0
  sta $6021,x
  dex
  dex
  dex
  dex
  bpl @loop
  lda #4
  sta $1F23
  at $92BE
RegNone:
  rts

; ---- $92BF: registered hit-point bar ----
  at $92BF
RegBar:
  ldx $1F1F
  beq RegNone
  lda #$18
  sta $E4
  stz $E5
  lda #6
  sta $E6
  lda #0
  xba
  lda $1F21
  tax
  at $92D5
  jmp ($92D8,x)
  at $92D8
  .word RegSetUp, RegRedraw, RegUnregister, RegStop, RegNone
  at $92E2
RegSetUp:
  lda #$AA
  sta $6203
  sta $6204
  sta $6205
  ldx #$0000
@loop:
  lda #$E8
  sta $6040,x
  lda #$E0
  sta $6041,x
  lda #$80
  sta $6042,x
  lda #$34
  sta $6043,x
  inx
  inx
  inx
  inx
  cpx #$0020
  bne @loop
  lda #$50
  sta $6041
  lda #$AA
  sta $6042
  ldy $1F1F
  lda a:$0027,y
  ora #$80
  sta a:$0027,y
  at $9322
RegRedraw:
  ldy $1F1F
  lda a:$0027,y
  bmi @on
  jmp RegDone
@on:
  and #$7F
  sta $00
  lda #$40
  sta $01
  ldx #$0004
@fill:
  lda $00
  beq @empty
  sec
  sbc #8
  sta $00
  bmi @short
  lda $01
  sta $6041,x
  sec
  sbc #$10
  sta $01
  lda #$80
  sta $6042,x
  inx
  inx
  inx
  inx
  bra @fill
@short:
  asl $00
  lda $01
  sec
  sbc $00
  sta $6041,x
  sec
  sbc #$10
  sta $01
  lda #$80
  sta $6042,x
  inx
  inx
  inx
  inx
@empty:
  lda a:$0027,y
  and #$7F
  sta a:$0027,y
  lda #$20
  sec
  sbc a:$0027,y
  sta $00
@eloop:
  lda $00
  sec
  sbc #8
  sta $00
  bmi @eshort
  lda $01
  sta $6041,x
  sec
  sbc #$10
  sta $01
  lda #$82
  sta $6042,x
  inx
  inx
  inx
  inx
  bra @eloop
@eshort:
  asl $00
  lda $01
  sec
  sbc $00
  sta $6041,x
  sec
  sbc #$10
  sta $01
  lda #$82
  sta $6042,x
  inx
  inx
  inx
  inx
  lda $01
  sta $6041,x
  lda #$84
  sta $6042,x
  at $93C0
RegDone:
  rts
  at $93C1
RegUnregister:
  ldx #$0018
@loop:
  lda #$E0
  sta $6041,x
  dex
  dex
  dex
  dex
  bpl @loop
  stz $1F21
  stz $1F1F
  stz $1F20
  at $93D8
  rts
  at $93D9
RegStop:
  ldx #$0018
@loop:
  lda #$E0
  sta $6041,x
  dex
  dex
  dex
  dex
  bpl @loop
  lda #8
  sta $1F21
  at $93EC
  rts
  .i8

; ---- $93ED: slot-$0CC8 type-0 main routine ----
  .a8
  .i8
  at $93ED
Slot:
  rep #$20
  .a16
  lda $0A0E
  sta $36
  lda $0A12
  sta $3A
  lda $05
  sta $22
  lda $08
  sta $24
  sep #$20
  .a8
  ldx $01
  at $9405
  jsr ($9415,x)
  at $9408
  lda #$20
  trb $4C
  lda $11
  and #$3F
  ora $33
  sta $11
  rtl
  at $9415
  .word SlotSetUp, SlotFrame, $A144
  at $941B
SlotSetUp:
  lda #2
  sta $01
  ldx $4B
  lda $B517,x
  sta $16
  sta $30
  lda $7F8225
  sta $18
  lda #$20
  sta $27
  lda $4B
  cmp #3
  bne @four
  lda #2
  bra @class
@four:
  lda #4
@class:
  sta $12
  stz $2F
  stz $0B
  stz $4C
  stz $4D
  stz $49
  stz $48
  stz $10
  stz $0C
  stz $0D
  stz $4F
  stz $47
  stz $32
  stz $26
  stz $3E
  stz $0F
  stz $4A
  stz $1F
  jsr $A7B2
  rep #$20
  .a16
  lda #$B50D
  sta $20
  sep #$20
  .a8
  at $946E
  rts
  at $946F
SlotFrame:
  jsr $A5EC
  bcc @near
  at $9474
  jsl B02_FREE
  at $9478
  rts
  at $9479
@near:
  lda #$29
  ora $33
  sta $11
  at $947F
  lda $4C
  and #$20
  beq @blink
  at $9485
  lda $27
  bne @react
  lda #$80
  tsb $0B
  lda #$04
  tsb $1FE1
  lda #$1E
  sta $47
  sta $32
  stz $26
  at $949A
@react:
  jsr $A678
  at $949D
  lda #$0D
  at $949F
  jsl B01_REQUEST
  at $94A3
  lda #$02
  tsb $0B
  lda #2
  sta $40
  lda #$0E
  trb $11
  at $94AF
@blink:
  lda $26
  beq @bit0
  dec $26
  bne @bit0
  bit $0B
  bvc @bit0
  lda #1
  sta $09E6
  stz $30
  at $94C2
@bit0:
  lda $0B
  and #$41
  cmp #$41
  bne @row
  lda #$01
  trb $0B
  lda #$16
  at $94D0
  jsr $A272
  at $94D3
@row:
  jsr $A3B2
  at $94D6
  jsr $A419
  at $94D9
  jsr $A74D
  at $94DC
  lda $3E
  bne @override
  at $94E0
  jsr $A7BF
  bcc @sub
  at $94E5
  jsr $A7D9
  at $94E8
@sub:
  ldx $02
  at $94EA
  jsr ($9516,x)
  at $94ED
  jsr $A554
  at $94F0
  jsl B04_TERRAIN
  at $94F4
  bit $0B
  bvc @blinkcopy
  at $94F8
  jsr $A39E
  at $94FB
@blinkcopy:
  jsr $A4A3
  at $94FE
  jsr $A4B7
  at $9501
  lda $0B
  and #$04
  bne @override
  lda $26
  lsr a
  bcs @override
  at $950C
  jsl B02_WIDE
  at $9510
@override:
  jsr $A4D0
  at $9513
  jmp $A44E
  at $9516
  .word Grab, Stand, Walk, OneShot6, $99B0, $9A5E, $9ADA, $9B56
  .word $9BD4, $9C28, $9CD8, $9D03, $9D79, $9E48, OneShot1C, SlowWalk
  .word $98CF, $9908, $9815, $9F6E, $A134, TakeOver, Release, Carry

; ---- $9546: sub-state $2E, carry ----
  at $9546
Carry:
  lda $3B
  bit #$40
  bne @cycle
  bit #$80
  bne @place
  bit #$02
  bne @left
  bit #$01
  bne @right
  bit #$08
  bne @up
  bit #$04
  bne @down
  at $9560
  rts
@left:
  rep #$20
  dec $09DD
  sep #$20
  at $9568
  rts
@right:
  rep #$20
  inc $09DD
  sep #$20
  at $9570
  rts
@up:
  rep #$20
  dec $09E0
  sep #$20
  at $9578
  rts
@down:
  rep #$20
  inc $09E0
  sep #$20
  at $9580
  rts
  at $9581
@cycle:
  inc $4A
  lda $4A
  cmp #$2F
  bmi @count
  stz $4A
  lda #0
  at $958D
@count:
  sta $17
  ora #$80
  sta $09EF
  phd
  lda #$09
  xba
  lda #$D8
  tcd
  jsl B04_FRAME_GFX
  pld
  at $95A0
@place:
  jsr $A39E
  sep #$20
  at $95A5
  rts

; ---- $95A6: sub-state $2A, take-over with colours ----
  at $95A6
TakeOver:
  lda $03
  bne @second
  at $95AA
  inc $03
  jsr $A149
  at $95AF
  ldx $4B
  rep #$30
  .a16
  .i16
  lda $B549,x
  and #$00FF
  asl a
  tay
  ldx #$0040
  jsl B01_COLOURS
  at $95C2
  lda #$B503
  sta $20
  sep #$30
  .a8
  .i8
  at $95C9
@second:
  lda $03
  dec a
  bne @done
  at $95CE
  inc $03
  lda #0
  jsr $A267
  jsl B04_ANIM_START
  at $95D9
@done:
  rts

; ---- $95DA: sub-state $2C, release ----
  at $95DA
Release:
  ldx $03
  at $95DC
  jmp ($95DF,x)
  at $95DF
  .word ReleaseSetUp, ReleaseWait, ReleaseGo
  at $95E5
ReleaseSetUp:
  stz $4B
  inc $03
  inc $03
  lda #6
  sta $12
  lda $B517
  sta $16
  lda #$1A
  jsl B04_ANIM_START
  at $95FA
ReleaseWait:
  rts
  at $95FB
ReleaseGo:
  rep #$20
  .a16
  lda #$B503
  sta $20
  sep #$20
  .a8
  lda #1
  tsb $1FD7
  lda #$18
  jmp $A272

; ---- $960E: sub-state 0, grab ----
  at $960E
Grab:
  ldx $03
  bne @wait
  at $9612
  inc $03
  rep #$20
  .a16
  lda #$B50D
  sta $20
  sep #$20
  .a8
  lda #9
  jsl B04_ANIM_START
  at $9623
  rts
  at $9624
@wait:
  lda $2B
  ora $2C
  and #$04
  bne @ground
  lda #$18
  jmp $A272
  at $9631
@ground:
  lda $0B
  bmi @no
  at $9635
  bit #$02
  bne @no
  at $9639
  lda $0A8E
  bne @no
  at $963E
  lda $09DA
  cmp #$76
  beq @no
  at $9645
  lda $1F1D
  bne @no
  at $964A
  rep #$10
  .i16
  ldx #$09D8
  jsl B04_OVERLAP
  at $9653
  sep #$10
  .i8
  bcc @no
  at $9657
  lda $1F36
  bne @no
  at $965C
  lda $09FF
  and #$7F
  beq @no
  at $9663
  lda $0A60
  bne @no
  at $9668
  lda #$14
  sta $02
  stz $03
  rep #$20
  .a16
  lda #$B503
  sta $20
  stz $0A7F
  sep #$20
  .a8
  lda #9
  jsr $A267
  jsr $A149
  at $9682
@no:
  rts

; ---- $9683, $96E9, $9767: stationary and moving sub-states ----
  at $9683
Stand:
  ldx $03
  bne @tests
  at $9687
  inc $03
  stz $4A
  lda #$30
  sta $34
  lda #$01
  sta $35
  lda #0
  jsr $A267
  jsl B04_ANIM_START
  at $969C
@tests:
  lda $4C
  and #$04
  bne @rock
  lda $49
  cmp #4
  bne @rock
  lda #$1A
  jmp $A272
  at $96AD
@rock:
  jsr $A25C
  beq @ground
  lda #$16
  jmp $A272
  at $96B7
@ground:
  lda $2B
  ora $2C
  and #$04
  bne @flags
  lda #$18
  jmp $A272
  at $96C4
@flags:
  lda $0B
  bit #$02
  bne @end
  at $96CA
  lda $4C
  bit #$04
  bne @end
  at $96D0
  jsr $A389
  beq @bits
  jmp $A277
  at $96D8
@bits:
  lda $3B
  bit #$80
  beq @bit6
  jmp $A289
  at $96E1
@bit6:
  bit #$40
  beq @end
  jmp $A29B
  at $96E8
@end:
  rts

  at $96E9
Walk:
  ldx $03
  bne @tests
  at $96ED
  inc $03
  lda #$30
  sta $34
  lda #$01
  sta $35
  lda #1
  jsr $A267
  jsl B04_ANIM_START
  at $9700
@tests:
  lda $4C
  and #$04
  bne @rock
  lda $49
  cmp #4
  bne @rock
  lda #$1A
  jmp $A272
  at $9711
@rock:
  jsr $A25C
  beq @ground
  lda #$16
  jmp $A272
  at $971B
@ground:
  lda $2B
  ora $2C
  and #$04
  bne @flags
  lda #$18
  jmp $A272
  at $9728
@flags:
  lda $0B
  bit #$02
  bne @anim
  at $972E
  lda $4C
  bit #$04
  bne @anim
  at $9734
  jsr $A389
  bne @bits
  lda #2
  jmp $A272
  at $973E
@bits:
  lda $3B
  bit #$80
  beq @bit6
  jmp $A289
  at $9747
@bit6:
  bit #$40
  beq @move
  jmp $A29B
  at $974E
@move:
  jsr $A338
  jsl B02_MOVE_X
  at $9755
@anim:
  jsl B04_ANIM_STEP
  at $9759
  lda $0F
  and #$03
  beq @end
  clc
  adc #$31
  jsl B01_REQUEST
  at $9766
@end:
  rts

  at $9767
SlowWalk:
  ldx $03
  bne @tests
  at $976B
  inc $03
  lda #$40
  sta $34
  lda #$00
  sta $35
  lda #5
  sta $4A
  lda #0
  jsr $A267
  jsl B04_ANIM_START
  at $9782
@tests:
  jsr $A25C
  beq @ground
  lda #$16
  jmp $A272
  at $978C
@ground:
  lda $2B
  ora $2C
  and #$04
  bne @flags
  lda #$18
  jmp $A272
  at $9799
@flags:
  lda $0B
  bit #$02
  bne @anim
  at $979F
  jsr $A389
  bne @bits
  lda #2
  jmp $A272
  at $97A9
@bits:
  lda $3B
  bit #$80
  beq @bit6
  jmp $A289
  at $97B2
@bit6:
  bit #$40
  beq @move
  jmp $A29B
  at $97B9
@move:
  jsr $A338
  jsl B02_MOVE_X
  at $97C0
  dec $4A
  bne @anim
  lda #$20
  jmp $A272
  at $97C9
@anim:
  jsl B04_ANIM_STEP
  at $97CD
  rts

; ---- $97CE, $97F4: one-shot animation sub-states ----
  at $97CE
OneShot6:
  ldx $03
  bne @test
  at $97D2
  inc $03
  lda #$19
  jsr $A5D4
  at $97D9
  inc a
  sta $1F1E
  lda #2
  jsr $A267
  at $97E2
  jsl B04_ANIM_START
  at $97E6
@test:
  lda $0F
  bpl @step
  lda #2
  jmp $A272
  at $97EF
@step:
  jsl B04_ANIM_STEP
  at $97F3
  rts
  at $97F4
OneShot1C:
  ldx $03
  bne @test
  at $97F8
  inc $03
  inc a
  sta $1F1E
  lda #$10
  jsr $A267
  jsl B04_ANIM_START
  at $9807
@test:
  lda $0F
  bpl @step
  lda #2
  jmp $A272
  at $9810
@step:
  jsl B04_ANIM_STEP
  at $9814
  rts

; ---- Stand-ins for the routines of $9800-$A7FF that the above reach ----
; The other sub-state handlers: one count each in $1F60 + sub-state / 2.
.macro other_substate n
  inc $1F60 + n
  rts
.endmacro
  pad_to $9815
  other_substate $12
  pad_to $98CF
  other_substate $10
  pad_to $9908
  other_substate $11
  pad_to $99B0
  other_substate $04
  pad_to $9A5E
  other_substate $05
  pad_to $9ADA
  other_substate $06
  pad_to $9B56
  other_substate $07
  pad_to $9BD4
  other_substate $08
  pad_to $9C28
  other_substate $09
  pad_to $9CD8
  other_substate $0A
  pad_to $9D03
  other_substate $0B
  pad_to $9D79
  other_substate $0C
  pad_to $9E48
  other_substate $0D
  pad_to $9F6E
  other_substate $13
  pad_to $A134
  other_substate $14
  pad_to $A144
; State 4: the record is freed.
  jsl B02_FREE
  rts
  pad_to $A149
; Take-over of the player (the parts the handlers here rely on).
  lda #$AC
  sta $0A7B
  lda #$40
  tsb $0B
  lda #$0A
  sta $1F22
  jmp $A39E
  pad_to $A25C
  lda $37
  bit #$08
  beq @z
  lda $3B
  bit #$80
@z:
  rts
  at $A267
  ldx $3E
  bne @busy
  sta $0A53
  stz $09DB
@busy:
  rts
  at $A272
  sta $02
  stz $03
  rts
; The shared hand-over tails.
  at $A277
Tail277:
  stz $03
  lda $4B
  cmp #3
  beq @slow
  lda #4
  sta $02
  rts
@slow:
  lda #$1E
  sta $02
  rts
  at $A289
Tail289:
  stz $03
  lda $4B
  cmp #3
  beq @slow
  lda #8
  sta $02
  rts
@slow:
  lda #$22
  sta $02
  rts
  at $A29B
Tail29B:
  lda $4B
  and #2
  bne @pieces
  lda #6
  sta $02
  stz $03
@full:
  rts
@pieces:
  jsr $A2F7
  bcs @full
  lda #$1C
  sta $02
  stz $03
  jmp $A301
  at $A2B6
  pad_to $A2F7
; Piece count test: carry set when +$4D - 6 is not negative (signed).
  jmp PieceTest
  pad_to $A301
; Two pieces: the count only.
  inc $4D
  inc $4D
  clc
  rts
  pad_to $A338
; X speed: $0130, or $0040 for variant 3, negated unless facing positive X.
  jmp SpeedX
  pad_to $A389
  jmp Direction
  pad_to $A39E
  rep #$20
  .a16
  lda $05
  sta $09DD
  lda $08
  sta $09E0
  sep #$20
  .a8
  lda $33
  sta $0A41
  rts
  at $A3B2
  inc $1EF0
  rts
  pad_to $A419
  inc $1EF1
  rts
; Closing bounds step of the per-frame sequence.
  pad_to $A44E
  at $A44E
  rep #$20
  .a16
  bit $0A
  bvc @bottom
  lda $1E68
  clc
  adc #$0100
  sta a:$0000
  lda $05
  clc
  adc #$0010
  cmp a:$0000
  bmi @left
  lda $1E68
  clc
  adc #$00F0
  sta $05
@left:
  lda $05
  sec
  sbc #$0010
  cmp $1E66
  bpl @bottom
  lda $1E66
  clc
  adc #$0010
  sta $05
@bottom:
  lda $1E6C
  clc
  adc #$00E0
  sta a:$0000
  lda $08
  sec
  sbc #$0020
  cmp a:$0000
  bmi @in
  lda #$0004
  sta $01
@in:
  sep #$20
  .a8
  at $A4A2
  rts
  at $A4A3
  inc $1EF2
  rts
  pad_to $A4B7
  inc $1EF3
  rts
  pad_to $A4D0
  inc $1EF4
  rts
  pad_to $A554
  inc $1EF5
  rts
  pad_to $A5D4
; Record creation: A is kept (the type), the call counted.
  inc $1EF6
  rts
  pad_to $A5EC
; Wide-window test: carry = bit 0 of $1EF7.
  lda $1EF7
  lsr a
  rts
  pad_to $A678
  inc $1EF8
  rts
  pad_to $A74D
  inc $1EF9
  rts
  pad_to $A7B2
  sep #$30
  lda $4C
  and #1
  tax
  lda $B547,x
  sta $1E
  rts
  pad_to $A7BF
; Damage test: A = carry = bit 0 of $1EFA.
  lda $1EFA
  and #1
  cmp #1
  rts
  pad_to $A7D9
  inc $1EFB
  lda #$55
  rts

; Helpers of the stand-ins.
  pad_to $E000
PieceTest:
  lda $4D
  sec
  sbc #6
  bmi @below
  lda $4D
  sec
  rts
@below:
  lda $4D
  clc
  rts
SpeedX:
  rep #$20
  .a16
  lda $4B
  and #$00FF
  cmp #3
  beq @slow
  lda #$0130
  bra @sign
@slow:
  lda #$0040
@sign:
  bit $32
  bvs @set
  eor #$FFFF
  inc a
@set:
  sta $1A
  stz $1F
  sep #$20
  .a8
  rts
Direction:
  lda $37
  bit #$02
  beq @plus
  lda #$40
  trb $33
  lda #$41
  rts
@plus:
  bit #$01
  beq @none
  lda #$40
  tsb $33
@none:
  rts
