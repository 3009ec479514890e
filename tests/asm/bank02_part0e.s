; Bank $02 $F000-$F7FF as the game runs it: the four-object spawner and the handler trees
; of the small-object types $05, $07, $08, $10, $11, $12, $13, $15, $16, $1E and $1F (the
; state-2 routine of type $1F runs up to $F81F; its state 4 at $F820 lies in the next
; window). Code that is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B00_TASK_SLOT1  = $00B4FF       ; start task slot 1 of the scheduler
B01_COLOURS     = $01805B       ; colour loader, list Y
B02_WIDEST      = $02D611       ; widest on-screen test
B02_ON_SCREEN   = $02D636       ; standard on-screen test, writes +$0E
B02_WIDE_WINDOW = $02D58A       ; wide on-screen test: carry set outside
B02_MOVE_ACCEL  = $02D6F8       ; motion step with unsigned accelerations
B02_MOVE        = $02D78E       ; motion step
B02_MOVE_SIGNED = $02D7C2       ; motion step with signed accelerations
B02_MOVE_Y      = $02D812       ; vertical motion step
B02_DELETE_LINK = $02D917       ; delete, clearing the linked byte
B02_DELETE      = $02D928       ; delete the current object
B02_CREATE_2B   = $02D9C0       ; create a type-$2B record
B04_ANIM_STEP   = $04B94A       ; advance the animation stream
B04_ANIM_START  = $04B967       ; start the animation +$16 at stream A
B04_GFX_QUEUE   = $04BCA2       ; queue the frame graphics
B04_DIRECTION   = $04D323       ; direction from ($0000,$0002) to ($0004,$0006)

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $F02D

; ---- $F02D: four type-$2B records with the sub-types 6 to 9 ----
  at $F02D
Spawn4:
  .a8
  .i8
  lda #$02
  sta a:$0000
  lda #$06
  at $F034
  jsl B02_CREATE_2B
  bcs @done
  at $F03A
  jsr Spawned
  lda #$07
  at $F03F
  jsl B02_CREATE_2B
  bcs @done
  at $F045
  jsr Spawned
  lda #$08
  at $F04A
  jsl B02_CREATE_2B
  bcs @done
  at $F050
  jsr Spawned
  lda #$09
  at $F055
  jsl B02_CREATE_2B
  bcs @done
  at $F05B
  jsr Spawned
@done:
  at $F05E
  rts

; ---- $F05F: the record just made: 16 pixels down, attribute bits ----
  at $F05F
Spawned:
  rep #$31
  .a16
  .i16
  ldx a:$0002
  lda a:$0008,x
  adc #$0010
  sta a:$0008,x
  sep #$20
  .a8
  lda a:$0011,x
  ora $38
  ora #$30
  sta a:$0011,x
  sep #$10
  .i8
  rts

; ---- $F07C: type $05, rides on its watched record ----
  at $F07C
T05Root:
  sep #$30
  at $F07E
  ldx $01
  at $F080
  jmp (T05Table,x)
T05Table:
  at $F083
  .word T05Init, T05Ride, T05Delete
  at $F089
T05Init:
  lda #$02
  sta $12
  lda #$01
  at $F08F
  jsl B04_ANIM_START
  lda #$02
  sta $01
  at $F097
  jml B02_ON_SCREEN
  at $F09B
T05Ride:
  rep #$30
  .a16
  .i16
  ldx $1A
  lda a:$0008,x
  sta $08
  lda a:$0005,x
  sta $05
  sep #$20
  .a8
  lda a:$0000,x
  at $F0AE
  beq T05Delete
  lda a:$0001,x
  cmp #$04
  bne @go
  lda #$04
  sta $01
@go:
  at $F0BB
  sep #$10
  .i8
  at $F0BD
  jsl B04_ANIM_STEP
  at $F0C1
  jml B02_ON_SCREEN
  at $F0C5
T05Delete:
  jml B02_DELETE

; ---- $F0C9: type $07, homes on the record at $10D8 ----
  at $F0C9
T07Root:
  lda $01
  beq @init
  at $F0CD
  jmp T07Go
@init:
  at $F0D0
  inc $01
  stz $03
  lda #$88
  sta $00
  lda $0B
  cmp #$0C
  bne @next
@next:
  at $F0DE
  lda #$00
  sta $02
  sta $1F
  sta $1E
  at $F0E6
  jsr T07Aim
T07Go:
  at $F0E9
  ldx $02
  jmp (T07Table,x)
T07Table:
  at $F0EE
  .word T07Frame, T07Frame
  at $F0F2
T07Frame:
  lda $03
  bne T07Move
  lda $10D8
  beq T07Release
  lda $1108
  bne T07Release
  lda $10E2
  cmp #$15
  beq T07Homing
  lda $10E6
  bne T07Homing
T07Release:
  at $F10C
  inc $03
  stz $1A
  stz $1B
  stz $1C
  stz $1D
  lda #$20
  sta $1E
  bra T07Move
T07Homing:
  at $F11C
  lda $09CC
  and $03
  bne T07Move
  at $F123
  jsr T07Aim
T07Move:
  at $F126
  jsl B02_MOVE_ACCEL
  at $F12A
  rep #$20
  .a16
  lda $05
  cmp #$0000              ; no lasting effect
  sec
  sbc $10DD
  bmi T07Wide
  at $F137
  cmp #$0020
  beq T07Delete
  bcc T07Delete
T07Wide:
  at $F13E
  jsl B02_WIDE_WINDOW
  at $F142
  bcs T07Delete
  at $F144
  sep #$20
  .a8
  lda $10
  cmp #$2B
  bne T07Test
  lda $09CC
  and #$01
  bne T07Done
T07Test:
  at $F153
  jsl B02_ON_SCREEN
T07Done:
  at $F157
  rtl
T07Delete:
  at $F158
  jml B02_DELETE

; ---- $F15C: speed toward the record at $10D8 ----
  at $F15C
T07Aim:
  php
  rep #$30
  .a16
  .i16
  lda $0B
  and #$00FF
  cmp #$0015
  bne @aim
  ldx #$0000
  bra @speed
@aim:
  at $F16E
  lda $10DD
  sta a:$0004
  lda $10E0
  sta a:$0006
  lda $05
  sta a:$0000
  lda $08
  sta a:$0002
  at $F184
  jsl B04_DIRECTION
  at $F188
  asl a
  asl a
  and #$007C
  tax
@speed:
  at $F18E
  lda f:$06E18E,x
  asl a
  sta $1A
  lda f:$06E190,x
  asl a
  sta $1C
  plp
  rts
  .a8
  .i8

; ---- $F19E: type $08, rides on its watched record, then falls ----
  at $F19E
T08Root:
  sep #$30
  at $F1A0
  ldx $01
  at $F1A2
  jmp (T08Table,x)
T08Table:
  at $F1A5
  .word T08Init, T08Active, T08Delete
  at $F1AB
T08Init:
  lda $0B
  cmp #$04
  bcs @high
  lda #$06
  sta $12
  lda #$09
  bra @start
@high:
  at $F1B9
  lda #$04
  sta $12
  lda #$01
@start:
  at $F1BF
  jsl B04_ANIM_START
  at $F1C3
  rep #$20
  .a16
  stz $1C
  stz $1A
  sep #$20
  .a8
  lda #$02
  sta $01
  jml B02_ON_SCREEN
  at $F1D3
T08Active:
  ldx $02
  at $F1D5
  jmp (T08SubTable,x)
T08SubTable:
  at $F1D8
  .word T08Ride, T08Fall
  at $F1DC
T08Ride:
  rep #$30
  .a16
  .i16
  ldx $1E
  lda a:$0008,x
  sta $08
  lda a:$0005,x
  sta $05
  at $F1EA
  sep #$20
  .a8
  lda a:$0001,x
  cmp #$04
  at $F1F1
  bne @ride
  at $F1F3
  jsr T08Launch
  at $F1F6
  lda #$02
  sta $02
@ride:
  at $F1FA
  sep #$10
  .i8
  at $F1FC
  jsl B04_ANIM_STEP
  at $F200
  jml B02_ON_SCREEN
  at $F204
T08Fall:
  lda $1E
  pha
  lda $1F
  pha
  lda #$40
  sta $1E
  stz $1F
  at $F210
  jsl B02_MOVE_ACCEL
  at $F214
  pla
  sta $1F
  pla
  sta $1E
  at $F21A
  jsl B04_ANIM_STEP
  at $F21E
  lda $09CC
  and #$01
  bne @done
  at $F225
  jsl B02_ON_SCREEN
  at $F229
  lda $0E
  bne @done
  at $F22D
  lda #$04
  sta $01
@done:
  at $F231
  rtl
  at $F232
T08Delete:
  jml B02_DELETE

; ---- $F236: launch speeds (8-bit A, 16-bit index) ----
; The set-up gives 16-bit A, 8-bit index registers, X = $74 and N, Z and C clear in
; 14 cycles.
  at $F236
T08Launch:
  php
  rep #$20
  .a16
  sep #$10
  .i8
  ldx #$74
  xba
  rep #$83
  lda $E282
  sec
  sbc #$0100
  sta $1A
  lda $E210,x
  clc
  adc #$0280
  sta $1C
  lda $0B
  bit #$0004
  at $F257
  beq @done
  at $F259
  lda $1C
  clc
  adc #$0180
  sta $1C
@done:
  at $F261
  plp
  rts
  .a8
  .i8

; ---- $F263: type $10 (also list 0B48 and main type $66) ----
  at $F263
T10Root:
  lda $01
  bne T10Go
  inc $01
  lda $0B
  stz $0B
  asl a
  asl a
  tay
  lda $D8DE,y
  cmp #$FF
  beq T10Row
  tax
  lda #$02
  sta f:$7F82FE
  lda f:$7F8200,x
  sta $18
  lda $11
  bit #$0E
  bne T10Row
  and #$70
  sta $11
  lda f:$7F8300,x
  and #$0F
  tsb $11
T10Row:
  at $F296
  lda $D8E1,y
  sta $12
  lda $D8DF,y
  sta $16
  lda $D8E0,y
  jml B04_ANIM_START
T10Go:
  at $F2A7
  ldx $02
  at $F2A9
  jmp (T10Table,x)
T10Table:
  at $F2AC
  .word T10B00, T10B02, T10B04, T10B06, T10B08, T10B0A, T10B0C, T10B0E
  .word T10B10, T10B12, T10B14, T10B16, T10B18, T10B1A, T10B1C, T10B1E, T10B20

  at $F2CE
T10B00:
  lda $0F
  bpl @go
  jml B02_DELETE
@go:
  at $F2D6
  jsl B04_ANIM_STEP
  jml B02_ON_SCREEN
  at $F2DE
T10B02:
  lda $0F
  bmi @go
  jsl B04_ANIM_STEP
@go:
  at $F2E6
  jml B02_ON_SCREEN
  at $F2EA
T10B04:
  jsl B04_ANIM_STEP
  jml B02_ON_SCREEN
  at $F2F2
T10B06:
  lda $0F
  bmi @go
  jsl B04_ANIM_STEP
@go:
  at $F2FA
  jml B02_WIDEST
  at $F2FE
T10B08:
  jsl B02_WIDE_WINDOW
  bcs @delete
  lda $03
  bne @live
@delete:
  at $F308
  jml B02_DELETE
@live:
  at $F30C
  dec $03
  jsl B04_ANIM_STEP
  jsl B02_MOVE_SIGNED
  jml B02_ON_SCREEN
  at $F31A
T10B0A:
  jsl B02_WIDE_WINDOW
  bcc @live
  jml B02_DELETE
@live:
  at $F324
  jsl B04_ANIM_STEP
  jsl B02_MOVE_ACCEL
  jml B02_ON_SCREEN
  at $F330
T10B0C:
  lda $0B
  beq @step
  and #$7F
  jsl B04_ANIM_START
  stz $0B
  bra @test
@step:
  at $F33E
  jsl B04_ANIM_STEP
@test:
  at $F342
  lda $03
  bne @screen
  rtl
@screen:
  at $F347
  jml B02_ON_SCREEN
  at $F34B
T10B0E:
  dec $1F
  bne @live
  jml B02_DELETE
@live:
  at $F353
  jsl B04_ANIM_STEP
  jml B02_ON_SCREEN
  at $F35B
T10B10:
  lda $0F
  bpl @live
  jml B02_DELETE
@live:
  at $F363
  jsl B04_ANIM_STEP
  jsl B02_MOVE
  jml B02_ON_SCREEN
  at $F36F
T10B12:
  rep #$30
  .a16
  .i16
  ldx $0C
  lda a:$0005,x
  sta $05
  lda a:$0008,x
  sta $08
  sep #$30
  .a8
  .i8
  lda $0F
  bpl @live
  jml B02_DELETE
@live:
  at $F387
  jsl B02_ON_SCREEN
  jml B04_ANIM_STEP
  at $F38F
T10B14:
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
  lda a:$0008,x
  sec
  sbc a:$0024,x
  clc
  adc $08
  sta $08
  sep #$30
  .a8
  .i8
  lda $0F
  bpl @live
  jml B02_DELETE
@live:
  at $F3B5
  jsl B02_ON_SCREEN
  jml B04_ANIM_STEP
  at $F3BD
T10B16:
  lda $03
  bne @delete
  rep #$30
  .a16
  .i16
  ldx $0C
  lda a:$0005,x
  sta $05
  lda a:$0008,x
  sta $08
  sep #$30
  .a8
  .i8
  jsl B04_ANIM_STEP
  jml B02_ON_SCREEN
@delete:
  at $F3D9
  jml B02_DELETE
  at $F3DD
T10B18:
  lda $0F
  bpl @live
  rep #$10
  .i16
  ldx $0C
  dec a:$0036,x
  sep #$10
  .i8
  jml B02_DELETE
@live:
  at $F3EE
  jsl B04_ANIM_STEP
  jml B02_ON_SCREEN
  at $F3F6
T10B1A:
  lda $0F
  bpl @live
  jml B02_DELETE
@live:
  at $F3FE
  rep #$20
  .a16
  lda $09DD
  sta $05
  lda $09E0
  sta $08
  sep #$20
  .a8
  jsl B04_ANIM_STEP
  jml B02_ON_SCREEN
  at $F414
T10B1C:
  jsl B02_WIDE_WINDOW
  bcc @live
  jml B02_DELETE
@live:
  at $F41E
  jsl B04_ANIM_STEP
  jsl B02_MOVE
  jml B02_ON_SCREEN
  at $F42A
T10B1E:
  sep #$20
  rep #$10
  .i16
  ldx $0C
  lda a:$0000,x
  bne @live
  jml B02_DELETE
@live:
  at $F439
  sep #$10
  .i8
  lda $0B
  beq @step
  and #$7F
  jsl B04_ANIM_START
  stz $0B
  bra @test
@step:
  at $F449
  jsl B04_ANIM_STEP
@test:
  at $F44D
  lda $03
  bne @screen
  rtl
@screen:
  at $F452
  jml B02_ON_SCREEN
  at $F456
T10B20:
  sep #$20
  rep #$10
  .i16
  ldx $0C
  lda a:$0000,x
  bne @live
  jml B02_DELETE
@live:
  at $F465
  sep #$10
  .i8
  lda $31
  ora $32
  beq @screen
  lda $03
  bne @screen
  lda $1F38
  beq @queue
  rtl
@queue:
  at $F477
  jsl B04_GFX_QUEUE
  inc $03
@screen:
  at $F47D
  jml B02_ON_SCREEN

; ---- $F481: type $11, beside its watched record while that is in state 2 ----
  at $F481
T11Root:
  rep #$10
  .i16
  ldy $0C
  lda a:$0001,y
  cmp #$02
  at $F48A
  beq @live
  at $F48C
  jml B02_DELETE
@live:
  at $F490
  sep #$10
  .i8
  ldx $01
  at $F494
  jsr (T11Table,x)
  at $F497
  rep #$10
  .i16
  bcc @done
  at $F49B
  ldy $0C
  lda a:$003A,y
  bne @screen
@done:
  at $F4A2
  rtl
@screen:
  at $F4A3
  jml B02_ON_SCREEN
  .i8
T11Table:
  at $F4A7
  .word T11Init, T11Active
  at $F4AB
T11Init:
  lda #$02
  sta $01
  lda #$04
  sta $12
  lda #$3E
  sta $16
  lda #$FF
  sta $03
  lda $0B
  and #$7F
  tax
  asl a
  sta $02
  lda $D9E4,x
  at $F4C6
  jsl B04_ANIM_START
  at $F4CA
  rep #$30
  .a16
  .i16
  ldy $0C
  lda $0B
  and #$007F
  asl a
  tax
  lda $D9DA,x
  clc
  adc a:$0008,y
  sta $08
  lda #$0048
  bit $0A
  bpl @right
  lda #$FFB8
@right:
  at $F4E8
  clc
  adc a:$0005,y
  sta $05
  sep #$30
  .a8
  .i8
  at $F4F0
T11Active:
  jsr T11Copy
  at $F4F3
  ldx $02
  at $F4F5
  jsr (T11SubTable,x)
  at $F4F8
  rts
T11SubTable:
  at $F4F9
  .word T11Fixed, T11Fixed, T11Fixed, T11Fixed, T11Follow
  at $F503
T11Fixed:
  lda $0B
  and #$7F
  tax
  lda $D9E8,x
  bit $1FD7
  at $F50E
  beq @off
  at $F510
  sec
  rts
@off:
  at $F512
  clc
  rts
  at $F514
T11Follow:
  rep #$10
  .i16
  ldy $0C
  lda a:$0034,y
  cmp $03
  at $F51D
  beq @place
  at $F51F
  xba
  lda #$00
  xba
  tax
  lda $D9EC,x
  at $F527
  jsl B04_ANIM_START
@place:
  at $F52B
  rep #$30
  .a16
  ldy $0C
  lda a:$0034,y
  and #$00FF
  asl a
  tax
  lda $D9DA,x
  clc
  adc a:$0008,y
  sta $08
  sep #$20
  .a8
  lda a:$0034,y
  sta $03
  sep #$10
  .i8
  at $F549
  jsl B04_ANIM_STEP
  at $F54D
  sec
  rts
  at $F54F
T11Copy:
  lda f:$7F823B
  sta $18
  lda f:$7F833B
  sta $11
  rts

; ---- $F55C: type $12, the timed window change ----
  at $F55C
T12:
  ldx $01
  at $F55E
  bne T12Step
  lda #$0C
  sta $1D0A
  lda #$04
  sta $1F22
  inc $01
  phd
  pea $0000
  pld
  lda #$64
  sta a:$00F2
  at $F576
  jsl B00_TASK_SLOT1
  at $F57A
  pld
  lda #$02
  sta a:$00C9
  lda #$7F
  sta a:$00CA
  lda #$13
  sta a:$00C1
  lda #$04
  sta a:$00C2
  lda #$09
  sta a:$00CE
  ldy #$B0
  at $F596
  jsl B01_COLOURS
T12Step:
  at $F59A
  rep #$20
  .a16
  lda $1E6E
  clc
  adc #$0002
  sta $1E6E
  cmp #$0A00
  bmi T12Scroll
  at $F5AB
  lda #$0A00
  sta $1E6E
  lda #$0400
  sta $1E7E
  sep #$20
  .a8
  lda #$0A
  sta a:$00CE
  stz a:$00C9
  stz a:$00CA
  stz a:$00C2
  stz a:$00BD
  stz a:$00BE
  stz a:$00BF
  stz a:$00C0
  jml B02_DELETE_LINK
T12Scroll:
  .a16
  at $F5D7
  lda a:$00BD
  clc
  adc #$000C
  sta a:$00BD
  rtl
  .a8

; ---- $F5E2: type $13, rides on its watched record, then rises ----
  at $F5E2
T13Root:
  ldx $01
  at $F5E4
  jmp (T13Table,x)
T13Table:
  at $F5E7
  .word T13Init, T13Active, T13Wait, T13Delete
  at $F5EF
T13Init:
  lda #$04
  sta $12
  lda #$00
  at $F5F5
  jsl B04_ANIM_START
  lda #$02
  sta $01
  rtl
  at $F5FE
T13Active:
  rep #$30
  .a16
  .i16
  lda $02
  and #$00FF
  at $F605
  bne T13Rise
  at $F607
  ldx $0C
  lda a:$0005,x
  sta $05
  lda a:$0008,x
  sta $08
  sep #$20
  .a8
  lda a:$0002,x
  cmp #$02
  bne @copy
  at $F61C
  inc $02
  rep #$20
  .a16
  lda #$0400
  sta $1C
  sep #$20
  .a8
@copy:
  at $F627
  lda a:$0011,x
  sta $11
  jsl B04_ANIM_STEP
  at $F630
  jml B02_ON_SCREEN
T13Rise:
  at $F634
  sep #$20
  ldx $0C
  lda a:$0011,x
  sta $11
  at $F63D
  jsl B02_MOVE_Y
  at $F641
  jsl B04_ANIM_STEP
  at $F645
  lda $0E
  beq @gone
  at $F649
  jml B02_ON_SCREEN
@gone:
  at $F64D
  lda #$04
  sta $01
  rtl
  .i8
  at $F652
T13Wait:
  inc $01
  inc $01
  at $F656
  rtl
  at $F657
T13Delete:
  jml B02_DELETE

; ---- $F65B: type $15, waits, shakes and falls with its watched record ----
  at $F65B
T15Root:
  ldx $01
  jsr (T15Table,x)
  at $F660
  rtl
T15Table:
  at $F661
  .word T15Init, T15Active, T15Delete
  at $F667
T15Init:
  lda #$02
  sta $01
  lda #$02
  sta $12
  lda $19
  jsl B04_ANIM_START
  at $F675
  rep #$20
  .a16
  stz $1A
  stz $1C
  sep #$20
  .a8
  lda #$40
  sta $1E
  rts
  at $F682
T15Active:
  rep #$30
  .a16
  .i16
  lda $0B
  and #$00FF
  asl a
  tax
  lda f:$7FCD90,x
  tax
  sep #$20
  .a8
  lda a:$0000,x
  sep #$10
  .i8
  beq T15End
  at $F699
  ldx $02
  jsr (T15SubTable,x)
  at $F69E
  jsl B02_WIDE_WINDOW
  at $F6A2
  bcs T15End
  at $F6A4
  rts
T15End:
  at $F6A5
  lda #$04
  sta $01
  rts
T15SubTable:
  at $F6AA
  .word T15Wait, T15Fall
  at $F6AE
T15Wait:
  jsl B02_ON_SCREEN
  at $F6B2
  rep #$30
  .a16
  .i16
  lda $0B
  and #$00FF
  asl a
  tax
  lda f:$7FCD90,x
  tax
  sep #$20
  .a8
  lda a:$0002,x
  sep #$10
  .i8
  beq @done
  at $F6C9
  cmp #$02
  beq @shake
  at $F6CD
  lda #$02
  sta $02
@done:
  at $F6D1
  rts
@shake:
  at $F6D2
  lda $08
  eor #$02
  sta $08
  rts
  at $F6D9
T15Fall:
  dec $03
  bne @go
  at $F6DD
  lda #$04
  sta $01
  rts
@go:
  at $F6E2
  lda $03
  and #$01
  bne @move
  at $F6E8
  jsl B02_ON_SCREEN
@move:
  at $F6EC
  jsl B02_MOVE_SIGNED
  at $F6F0
  rts
  at $F6F1
T15Delete:
  jsl B02_DELETE
  at $F6F5
  rts

; ---- $F6F6: type $16, deleted when its watched record's +$3B is 2 ----
  at $F6F6
T16Root:
  ldx $01
  at $F6F8
  jsr (T16Table,x)
  at $F6FB
  rtl
T16Table:
  at $F6FC
  .word T16Init, T16Active, T16Delete
  at $F702
T16Init:
  sep #$30
  stz $12
  lda #$02
  sta $01
  lda $11
  and #$CF
  sta $11
  lda $0B
  at $F712
  jsl B04_ANIM_START
  at $F716
  rts
  at $F717
T16Active:
  sep #$20
  at $F719
  jsl B02_ON_SCREEN
  at $F71D
  rep #$10
  .i16
  ldx $1E
  lda a:$003B,x
  sep #$10
  .i8
  cmp #$02
  at $F728
  beq T16Delete
  at $F72A
  rts
  at $F72B
T16Delete:
  jsl B02_DELETE
  at $F72F
  rts

; ---- $F730: type $1E, follows its watched record, then flies up ----
  at $F730
T1ERoot:
  ldx $01
  jsr (T1ETable,x)
  at $F735
  rtl
T1ETable:
  at $F736
  .word T1EInit, T1EActive, T1EDelete
  at $F73C
T1EInit:
  sep #$20
  rep #$10
  .i16
  ldx $1B
  lda a:$0000,x
  beq T1EEnd
  at $F747
  lda a:$003E,x
  sep #$10
  .i8
  beq T1EEnd
  at $F74E
  lda #$02
  sta $01
  stz $02
  lda $1E
  jsl B04_ANIM_START
  at $F75A
  rep #$20
  .a16
  lda $1B
  sta $1E
  sep #$20
  .a8
  rts
  at $F763
T1EActive:
  rep #$10
  .i16
  ldx $1E
  lda a:$0000,x
  beq T1EEnd
  at $F76C
  lda a:$003E,x
  sep #$10
  .i8
  beq T1EEnd
  at $F773
  jsl B02_ON_SCREEN
  at $F777
  jsl B04_ANIM_STEP
  at $F77B
  ldx $02
  jsr (T1ESubTable,x)
  at $F780
  rts
T1EEnd:
  at $F781
  sep #$10
  at $F783
  lda #$04
  sta $01
  rts
T1ESubTable:
  at $F788
  .word T1EFollow, T1EFly
  at $F78C
T1EFollow:
  rep #$30
  .a16
  .i16
  ldx $1E
  lda a:$003E,x
  and #$00FF
  cmp #$0001
  beq @launch
  at $F79B
  lda a:$0005,x
  sta $05
  lda a:$0008,x
  sta $08
  sep #$20
  .a8
  lda a:$0011,x
  sta $11
  sep #$10
  .i8
  rts
@launch:
  .a16
  at $F7AF
  lda #$0300
  sta $1C
  stz $1A
  sep #$30
  .a8
  .i8
  lda #$02
  sta $02
  rts
  at $F7BD
T1EFly:
  jsl B02_MOVE
  at $F7C1
  rts
  at $F7C2
T1EDelete:
  jsl B02_DELETE
  at $F7C6
  rts

; ---- $F7C7: type $1F, rises until above Y $01F8 or its watched record ends ----
  at $F7C7
T1FRoot:
  ldx $01
  at $F7C9
  jsr (T1FTable,x)
  at $F7CC
  rtl
T1FTable:
  at $F7CD
  .word T1FInit, T1FActive, $F820
  at $F7D3
T1FInit:
  sep #$30
  lda #$04
  sta $12
  lda #$02
  sta $01
  lda #$01
  at $F7DF
  jsl B04_ANIM_START
  at $F7E3
  rep #$20
  .a16
  lda #$1000
  sta $1C
  stz $1A
  sep #$20
  .a8
  at $F7EE
  rts
  at $F7EF
T1FActive:
  jsl B02_ON_SCREEN
  at $F7F3
  jsl B04_ANIM_STEP
  at $F7F7
  jsl B02_MOVE
  at $F7FB
  rep #$20
  .a16
  lda $08
  cmp #$01F8
  at $F802
  bmi T1FEnd
  at $F804
  sep #$20
  .a8
  rep #$10
  .i16
  ldx $1E
  lda a:$0000,x
  at $F80D
  beq T1FEnd
  at $F80F
  lda a:$0001,x
  cmp #$04
  at $F814
  beq T1FEnd
  at $F816
  sep #$10
  .i8
  at $F818
  rts
; Entered with 8-bit A: SEP #$10 ; LDA #$04 ; STA $01 ; RTS. With 16-bit A the same
; bytes read SEP #$10 ; LDA #$8504 ; ORA ($60,X) and run on into $F820.
T1FEnd:
  at $F819
  sep #$10
  lda #$04
  sta $01
  at $F81F
  rts
