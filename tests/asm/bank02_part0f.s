; Bank $02 $F800-$FFFF as the game runs it: state 4 of type $1F, the handler trees of the
; small-object types $20, $21, $25, $27, $2A (with its window line-table builder), $2B/$36/
; $37, $2F, $33 and $35, and the type-$2A spawn service. Code that is not ours stays $DB
; (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B00_TRANSFERS   = $00872F       ; transfer-list entries of descriptor Y
B00_TASK_PARAM  = $00E97B       ; task start with the parameter A
B01_COLOURS     = $01805B       ; colour loader, list Y
B02_ON_SCREEN   = $02D636       ; standard on-screen test, writes +$0E
B02_WIDE_WINDOW = $02D58A       ; wide on-screen test: carry set outside
B02_MOVE_ACCEL  = $02D6F8       ; motion step with unsigned accelerations
B02_MOVE_SIGNED = $02D7C2       ; motion step with signed accelerations
B02_FIND_SMALL  = $02D859       ; free record of the small object list
B02_DELETE_MARK = $02D902       ; delete, marking the linked byte
B02_DELETE_LINK = $02D917       ; delete, clearing the linked byte
B02_DELETE      = $02D928       ; delete the current object
B04_SHADOW_SAVE = $048C86       ; window shadow save
B04_SHADOW_BACK = $048CD4       ; window shadow restore
B04_ANIM_STEP   = $04B94A       ; advance the animation stream
B04_ANIM_START  = $04B967       ; start the animation +$16 at stream A
B04_PAL_STEP    = $04BC02       ; one step of the palette animation
B04_PAL_START   = $04BC2D       ; start the palette animation A
B04_RANDOM      = $04BE35       ; random word in A
B04_LIST_CLEAR  = $04D4BF       ; list clear and player reset

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  pad_to $F820

; ---- $F820: type $1F, state 4 ----
  at $F820
T1FDelete:
  jsl B02_DELETE
  at $F824
  rts

; ---- $F825: type $20, thrown up with a random speed ----
  at $F825
T20Root:
  ldx $01
  at $F827
  jsr (T20Table,x)
  at $F82A
  rtl
T20Table:
  at $F82B
  .word T20Init, T20Active, T20Delete
  at $F831
T20Init:
  sep #$30
  lda #$30
  sta $1E
  stz $1F
  lda #$04
  sta $12
  rep #$20
  .a16
  at $F83F
  jsl B04_RANDOM
  at $F843
  and #$03FF
  sta $1C
  sep #$20
  .a8
  lda #$02
  sta $01
  lda $19
  at $F850
  jsl B04_ANIM_START
  at $F854
  rts
  at $F855
T20Active:
  jsl B02_MOVE_SIGNED
  at $F859
  lda $09CB
  bit #$01
  at $F85E
  bne @done
  at $F860
  jsl B02_ON_SCREEN
  at $F864
  lda $0E
  at $F866
  beq @gone
@done:
  at $F868
  rts
@gone:
  at $F869
  lda #$04
  sta $01
  at $F86D
  rts
  at $F86E
T20Delete:
  jsl B02_DELETE
  at $F872
  rts

; ---- $F873: type $21, moves vertically until hidden or its stream ends ----
  at $F873
T21Root:
  ldx $01
  at $F875
  jsr (T21Table,x)
  at $F878
  rtl
T21Table:
  at $F879
  .word T21Init, T21Active, T21Delete
  at $F87F
T21Init:
  sep #$30
  lda #$02
  sta $12
  lda #$02
  sta $01
  lda $1E
  at $F88B
  jsl B04_ANIM_START
  at $F88F
  rep #$20
  .a16
  stz $1A
  sep #$20
  .a8
  stz $1F
  stz $1E
  at $F899
  rts
  at $F89A
T21Active:
  jsl B02_MOVE_SIGNED
  at $F89E
  jsl B02_ON_SCREEN
  at $F8A2
  lda $0E
  at $F8A4
  beq @gone
  at $F8A6
  jsl B04_ANIM_STEP
  at $F8AA
  lda $0F
  at $F8AC
  bmi @gone
  at $F8AE
  rts
@gone:
  at $F8AF
  lda #$04
  sta $01
  at $F8B3
  rts
  at $F8B4
T21Delete:
  jsl B02_DELETE
  at $F8B8
  rts

; ---- $F8B9: type $25, placed from a table, shown by its flag byte ----
  at $F8B9
T25Root:
  ldx $01
  jmp (T25Table,x)
T25Table:
  at $F8BE
  .word T25Init, T25Active
  at $F8C2
T25Init:
  sep #$30
  lda #$70
  sta $18
  lda #$3C
  sta $11
  lda #$01
  sta $16
  lda $0B
  inc a
  jsl B04_ANIM_START
  at $F8D7
  lda #$02
  sta $12
  lda $0B
  asl a
  asl a
  tax
  rep #$20
  .a16
  lda $DAA0,x
  sta $05
  lda $DAA2,x
  sta $08
  sep #$20
  .a8
  stz $1F53
  lda #$02
  sta $01
  rtl
  at $F8F6
T25Active:
  lda $0B
  bne @cond
  at $F8FA
  lda $1F53
  inc a
  cmp #$03
  bcc @keep
  at $F902
  lda #$00
@keep:
  at $F904
  sta $1F53
@cond:
  at $F907
  lda $1E81
  ldx $0B
  cmp $DAC0,x
  bne @off
  at $F911
  lda $1F58
  beq @off
  at $F916
  jsr T25Flag
  bvs @show
  at $F91B
  rtl
@off:
  at $F91C
  jsr T25Flag
  at $F91F
  bvs @show
@show:
  at $F921
  jsl B04_ANIM_STEP
  at $F925
  jml B02_ON_SCREEN
  pad_to $F92A
  at $F92A
T25Flag:
  lda $02
  dec a
  tax
  lda $DAC8,x
  tax
  lda #$FF
  bit $1FBC,x
  rts

; ---- $F938: type $27, follows its watched record's mode ----
  at $F938
T27Root:
  sep #$30
  ldx $01
  jmp (T27Table,x)
T27Table:
  at $F93F
  .word T27Init, T27Active, T27Delete
  at $F945
T27Init:
  lda #$06
  sta $12
  lda #$01
  jsl B04_ANIM_START
  at $F94F
  lda #$02
  sta $01
  jml B02_ON_SCREEN
  at $F957
T27Active:
  ldx $02
  jsr (T27SubTable,x)
  at $F95C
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
  beq T27Delete
  at $F971
  lda a:$0001,x
  cmp #$04
  bne @keep
  at $F978
  lda #$04
  sta $01
@keep:
  at $F97C
  sep #$10
  .i8
  lda $02
  cmp #$04
  beq @screen
  at $F984
  jsl B04_ANIM_STEP
@screen:
  at $F988
  jml B02_ON_SCREEN
T27SubTable:
  at $F98C
  .word T27Mode0, T27Mode1, T27Mode2
  at $F992
T27Mode0:
  rep #$10
  .i16
  ldx $1A
  lda a:$001F,x
  sep #$10
  .i8
  cmp #$01
  beq T27E0
  cmp #$02
  beq T27F
  rts
  at $F9A4
T27Mode1:
  rep #$10
  .i16
  ldx $1A
  lda a:$001F,x
  sep #$10
  .i8
  beq T27E1
  cmp #$02
  beq T27F
  rts
  at $F9B4
T27Mode2:
  rep #$10
  .i16
  ldx $1A
  lda a:$001F,x
  sep #$10
  .i8
  beq T27E1
  cmp #$01
  beq T27E0
  rts
T27E1:
  at $F9C4
  lda #$01
  jsl B04_ANIM_START
  at $F9CA
  lda #$00
  sta $02
  rts
T27E0:
  at $F9CF
  lda #$00
  jsl B04_ANIM_START
  at $F9D5
  lda #$02
  sta $02
  rts
T27F:
  at $F9DA
  lda #$04
  sta $02
  rts
  at $F9DF
T27Delete:
  jml B02_DELETE

; ---- $F9E3: type $2A, the rectangle window effect ----
  at $F9E3
T2ARoot:
  ldx $01
  beq @setup
  at $F9E7
  jmp T2ARun
@setup:
  at $F9EA
  ldx $02
  jmp (T2ASetupTable,x)
T2ASetupTable:
  at $F9EF
  .word T2AQueue, T2ASave, T2ASetup
  at $F9F5
T2AQueue:
  lda $1F38
  bne @done
  at $F9FA
  lda #$02
  sta $02
  ldy #$0E
  jsl B00_TRANSFERS
  at $FA04
  jsr T2ABit3
  at $FA07
  bne @done
  at $FA09
  stz a:$00C8
@done:
  at $FA0C
  rtl
  at $FA0D
T2ASave:
  lda $1F38
  bne @done
  at $FA12
  lda #$04
  sta $02
  lda #$04
  tsb a:$00A3
  phb
  rep #$30
  .a16
  .i16
  ldx #$0300
  ldy #$BC00
  lda #$001F
  at $FA27
  mvn #$00,#$7F
  plb
  sep #$30
  .a8
  .i8
@done:
  at $FA2D
  rtl
  at $FA2E
T2ASetup:
  inc $01
  stz $02
  lda $1F3F
  lsr a
  bcs @rom
  at $FA38
  rep #$10
  .i16
  ldy #$011C
  jsl B01_COLOURS
  at $FA41
  sep #$10
  .i8
  bra @mode
@rom:
  at $FA45
  rep #$20
  .a16
  ldx #$06
@copy:
  at $FA49
  lda f:$0CACA0,x
  sta $0300,x
  dex
  dex
  bpl @copy
  at $FA54
  sep #$20
  .a8
  inc a:$00A1
@mode:
  at $FA59
  lda #$01
  sta $2105
  jsl B04_SHADOW_SAVE
  at $FA62
  lda #$04
  tsb a:$00C1
  lda #$22
  sta a:$00C5
  stz a:$00C6
  lda #$02
  sta a:$00C8
  stz $212A
  stz $1FAB
  stz $212B
  stz $1FAC
  lda #$13
  sta $212E
  sta $1FA9
  lda #$80
  sta a:$00C9
  lda #$A0
  sta a:$00CA
  lda #$3F
  sta a:$00CB
  lda #$5F
  sta a:$00CC
  lda #$9F
  sta a:$00CD
  jsr T2ABit3
  at $FAA4
  bne @full
  at $FAA6
  lda #$FF
  sta $2126
  stz $2127
  bra @empty
@full:
  at $FAB0
  lda $07
  sta $1A
  lda $08
  sta $1B
  bra @player
@empty:
  at $FABA
  stz $1A
  stz $1B
@player:
  at $FABE
  lda $1FAE
  ora $1FB5
  beq @count
  at $FAC6
  jsl B04_LIST_CLEAR
@count:
  at $FACA
  inc $1F45
  phb
  rep #$30
  .a16
  .i16
  ldy #$08D1
  ldx #$DAD8
  lda #$000D
  at $FAD9
  mvn #$06,#$00
  sep #$30
  .a8
  .i8
  plb
  jsr T2ALines
  at $FAE2
  rtl
T2ARun:
  at $FAE3
  ldx $02
  jmp (T2ARunTable,x)
T2ARunTable:
  at $FAE8
  .word T2AOpen, T2AWait, T2AClose, T2AEnd
  at $FAF0
T2AOpen:
  stz a:$0000
  lda $07
  cmp $1A
  beq @height
  at $FAF9
  inc a:$0000
  inc $1A
@height:
  at $FAFE
  lda $08
  cmp $1B
  beq @moved
  at $FB04
  inc a:$0000
  inc $1B
@moved:
  at $FB09
  lda a:$0000
  bne @lines
  at $FB0E
  lda $06
  jsl B00_TASK_PARAM
  at $FB14
  lda #$02
  sta $02
@lines:
  at $FB18
  jsr T2ALines
  at $FB1B
  rtl
  at $FB1C
T2AWait:
  lda a:$0060
  bne @done
  at $FB21
  lda #$04
  sta $02
@done:
  at $FB25
  rtl
  at $FB26
T2AClose:
  jsr T2ABit2
  at $FB29
  beq @ready
  at $FB2B
  stz a:$0000
  lda $1A
  beq @height
  at $FB32
  inc a:$0000
  dec $1A
@height:
  at $FB37
  lda $1B
  beq @moved
  at $FB3B
  inc a:$0000
  dec $1B
@moved:
  at $FB40
  lda a:$0000
  cmp #$01
  bne @lines
@ready:
  at $FB47
  lda $1F38
  bne @done
  at $FB4C
  lda #$06
  sta $02
  lda #$80
  trb $1F3F
  lda #$09
  sta $2105
  lda #$04
  tsb a:$00A3
  jsr T2ABit2
  at $FB62
  beq @counters
  at $FB64
  stz $2123
  stz a:$00C5
  stz a:$00C9
  stz a:$00CA
  lda #$E0
  sta $2132
  lda #$20
  sta a:$00CB
  lda #$40
  sta a:$00CC
  lda #$80
  sta a:$00CD
  stz $08D1
  stz $08D8
  lda $1FAE
  ora $1FB5
  beq @end
@counters:
  at $FB92
  dec $1F4F
  dec $1F45
@end:
  at $FB98
  rtl
@lines:
  at $FB99
  jsr T2ALines
@done:
  at $FB9C
  rtl
  at $FB9D
T2AEnd:
  jsr T2ABit2
  at $FBA0
  beq @kept
  at $FBA2
  lda #$04
  trb a:$00C1
  stz $1F2C
  phb
  rep #$30
  .a16
  .i16
  ldx #$BC00
  ldy #$0300
  lda #$001F
  at $FBB6
  mvn #$7F,#$00
  sep #$30
  .a8
  .i8
  plb
  inc a:$00A1
  jsl B04_SHADOW_BACK
@kept:
  at $FBC3
  jsr T2ABit2
  at $FBC6
  beq @set
  at $FBC8
  lda #$04
  trb a:$00C1
  lda #$0C
  trb $1F5F
  bra @delete
@set:
  at $FBD4
  lda #$08
  tsb $1F5F
@delete:
  at $FBD9
  jml B02_DELETE

; ---- $FBDD: the window line tables of the rectangle ----
  at $FBDD
T2ALines:
  ldx #$00
  lda $05
  sec
  sbc $1B
  cmp #$80
  bcc @top
  at $FBE8
  ldy #$FF
  sty a:$0000
  jsr T2ASplit
@top:
  at $FBF0
  sta $0952,x
  lda #$FF
  sta $0953,x
  inx
  inx
  lda $1B
  asl a
  cmp #$80
  bcc @rect
  at $FC01
  ldy #$FF
  sty a:$0000
  jsr T2ASplit
@rect:
  at $FC09
  sta $0952,x
  lda $04
  sec
  sbc $1A
  bpl @left
  at $FC13
  lda #$00
@left:
  at $FC15
  sta $0953,x
  inx
  inx
  lda #$E0
  sec
  sbc $05
  sec
  sbc $1B
  cmp #$80
  bcc @bottom
  at $FC26
  ldy #$FF
  sty a:$0000
  jsr T2ASplit
@bottom:
  at $FC2E
  sta $0952,x
  lda #$FF
  sta $0953,x
  inx
  inx
  stz $0952,x
  inx
  rep #$21
  .a16
  txa
  adc #$0902
  sta $08DB
  sep #$20
  .a8
  lda $05
  sec
  sbc $1B
  cmp #$80
  bcc @top2
  at $FC50
  stz a:$0000
  jsr T2ASplit
@top2:
  at $FC56
  sta $0952,x
  lda #$00
  sta $0953,x
  inx
  inx
  lda $1B
  asl a
  cmp #$80
  bcc @rect2
  at $FC67
  stz a:$0000
  jsr T2ASplit
@rect2:
  at $FC6D
  sta $0952,x
  lda $04
  clc
  adc $1A
  bmi @right
  at $FC77
  lda #$FF
@right:
  at $FC79
  sta $0953,x
  inx
  inx
  lda #$E0
  sec
  sbc $05
  sec
  sbc $1B
  cmp #$80
  bcc @bottom2
  at $FC8A
  stz a:$0000
  jsr T2ASplit
@bottom2:
  at $FC90
  sta $0952,x
  lda #$00
  sta $0953,x
  inx
  inx
  stz $0952,x
  rts

; ---- $FC9E: a count of $80 or more as ($7F, fill) and the rest ----
  at $FC9E
T2ASplit:
  pha
  lda #$7F
  sta $0952,x
  lda a:$0000
  sta $0953,x
  inx
  inx
  pla
  sec
  sbc #$7F
  rts

; ---- $FCB1/$FCC8: the type-$2A spawn service ----
  at $FCB1
Spawn2A:
  sta a:$0008
  lda #$80
  sta a:$0000
  lda #$50
  sta a:$0002
  lda #$58
  sta a:$0004
  lda #$30
  sta a:$0006
  at $FCC8
Spawn2AGiven:
  jsl B02_FIND_SMALL
  .i16
  at $FCCC
  bne @done
  at $FCCE
  inc a:$0000,x
  lda #$2A
  sta a:$000A,x
  inc $1F4F
  lda a:$00C1
  sta f:$7FCD4B
  lda #$04
  trb a:$00C1
  lda #$80
  tsb $1F3F
  lda a:$0000
  sta a:$0004,x
  lda a:$0002
  sta a:$0005,x
  lda a:$0004
  sta a:$0007,x
  lda a:$0006
  sta a:$0008,x
  lda a:$0008
  sta a:$0006,x
@done:
  sep #$10
  .i8
  lda #$01
  trb $1F3F
  rtl

; ---- $FD10/$FD18: the tests of bits 2 and 3 of $1F5F ----
  at $FD10
T2ABit2:
  lda $1F5F
  eor #$04
  bit #$04
  rts
  at $FD18
T2ABit3:
  lda $1F5F
  bit #$08
  at $FD1D
  rts

; ---- $FD23: types $36 and $37, removed by bit 6 of $1F5F ----
  pad_to $FD23
  at $FD23
T36Root:
  bit $1F5F
  bvc T2BRoot
  jmp T2BCount

; ---- $FD2B: type $2B (and $36, $37): launched, bounces once, leaves the window ----
  at $FD2B
T2BRoot:
  lda $01
  bne T2BActive
  inc $01
  lda $0A
  cmp #$37
  bne @type
  lda #$88
  sta $00
@type:
  rep #$30
  .a16
  .i16
  lda $0B
  and #$007F
  tay
  sep #$20
  .a8
  lda #$00
  lda $11
  bit #$0F
  bne @start
  and #$71
  sta $11
  lda f:$7F8300,x
  and #$0F
  tsb $11
@start:
  tya
  jsl B04_ANIM_START
  stz $10
  rep #$20
  .a16
  bit $0A
  bmi @parity
  lda #$0030
  sta $1E
  jsl B04_RANDOM
  and #$000E
  tax
  lda $DAE6,x
  sta $1A
  jsl B04_RANDOM
  and #$000E
  tax
  lda $DAF6,x
  sta $1C
@parity:
  tdc
  sec
  sbc #$1818
  sep #$20
  .a8
  and #$20
  sta $0B
  rtl
  .i8
T2BActive:
  lda $1E
  beq @mark
  lda $1D
  bmi @mark
  ora $1C
  bne @floor
@mark:
  lda $0A
  cmp #$37
  beq @floor
  lda #$40
  tsb $00
@floor:
  rep #$20
  .a16
  lda $0C
  beq @moved
  cmp $08
  bcs @moved
  sta $08
  stz $0C
  lda $1C
  eor #$FFFF
  inc a
  lsr a
  sta $1C
@moved:
  sep #$20
  .a8
  inc $10
  jsl B02_WIDE_WINDOW
  bcc T2BStay
  lda $0A
  cmp #$37
  beq T2BCount
  jml B02_DELETE
T2BCount:
  at $FDD2
  dec $0A82
  jml B02_DELETE
T2BStay:
  jsl B02_MOVE_ACCEL
  jsl B04_ANIM_STEP
  lda $10
  lsr a
  ldx $0B
  beq @even
  at $FDE8
  bcs @done
  bra @screen
@even:
  at $FDEC
  bcc @done
@screen:
  at $FDEE
  jml B02_ON_SCREEN
@done:
  at $FDF2
  rtl

; ---- $FDF3: type $2F, hangs on its watched record ----
  pad_to $FDF3
  at $FDF3
T2FRoot:
  ldx $01
  jsr (T2FTable,x)
  rtl
T2FTable:
  at $FDF9
  .word T2FInit, T2FActive, T2FDelete
  at $FDFF
T2FInit:
  lda #$02
  sta $12
  lda $1F
  jsl B04_ANIM_START
  lda #$02
  sta $01
  lda $0B
  asl a
  sta $02
  rts
  at $FE13
T2FActive:
  rep #$10
  .i16
  ldx $1C
  lda a:$0000,x
  beq T2FDelete
  at $FE1C
  lda a:$0001,x
  cmp #$04
  beq T2FDelete
  sep #$10
  .i8
  ldx $02
  jsr (T2FSubTable,x)
  jsl B04_ANIM_STEP
  jsl B02_ON_SCREEN
  rts
T2FSubTable:
  at $FE33
  .word T2FFrame, T2FCamera
  at $FE37
T2FDelete:
  jsl B02_DELETE
  rts
  at $FE3C
T2FFrame:
  lda $0F
  bpl @done
  jsl B02_DELETE
@done:
  rts
  at $FE45
T2FCamera:
  rep #$20
  .a16
  lda f:$7FCD9A
  sec
  sbc #$0138
  sta a:$0000
  lda $1E60
  clc
  adc #$00C8
  sec
  sbc a:$0000
  sta $08
  sep #$20
  .a8
  lda f:$7FCD97
  beq @done
  jsl B02_DELETE
@done:
  rts

; ---- $FE6C: type $33, the trigger rectangle of a palette animation ----
  at $FE6C
T33Root:
  ldx $01
  jmp (T33Table,x)
T33Table:
  at $FE71
  .word T33Init, T33Wait, T33Animate
  at $FE77
T33Init:
  sep #$30
  .a8
  .i8
  lda $1FAE
  cmp #$02
  bne @scan
  lda $0B
  bit $1FC0
  bvs @set
  cmp #$11
  bcc @scan
  cmp #$58
  bcs @delete
  cmp #$20
  bcs @scan
  bra @delete
@set:
  cmp #$11
  bcs @scan
@delete:
  jml B02_DELETE_MARK
@scan:
  rep #$30
  .a16
  .i16
  ldx #$1818
@record:
  lda a:$0000,x
  beq @next
  tdc
  sta a:$0000
  cpx a:$0000
  beq @next
  lda a:$000A,x
  cmp $0A
  bne @next
  jml B02_DELETE_LINK
@next:
  txa
  clc
  adc #$0020
  tax
  cpx #$1D18
  bcc @record
  sep #$30
  .a8
  .i8
  lda #$80
  tsb $00
  lda #$02
  sta $01
  rtl
  at $FED1
T33Wait:
  jsr T33Trigger
  bcc @done
  lda #$04
  sta $01
  lda $0B
  jml B04_PAL_START
@done:
  at $FEE0
  rtl
  at $FEE1
T33Animate:
  jsr T33Trigger
  bcc @done
  jml B04_PAL_STEP
@done:
  at $FEEA
  rtl
  pad_to $FEEF
  at $FEEF
T33Trigger:
  sep #$20
  lda $09FF
  and #$7F
  beq @fail
  bit $1F5F
  bmi @fail
  rep #$30
  .a16
  .i16
  lda $0B
  and #$00FF
  asl a
  asl a
  asl a
  tax
  lda $09DD
  cmp $DBE1,x
  bcc @fail
  cmp $DBE3,x
  bcs @fail
  lda $09E0
  cmp $DBE5,x
  bcc @fail
  cmp $DBE7,x
  bcs @fail
  sep #$31
  rts
@fail:
  sep #$30
  rep #$01
  rts
  .a8
  .i8

; ---- $FF2A: type $35, its class set by its flag byte ----
  at $FF2A
T35Root:
  ldx $01
  jsr (T35Table,x)
  at $FF2F
  rtl
T35Table:
  at $FF30
  .word T35Init, T35Active, T35Delete
  at $FF36
T35Init:
  sep #$30
  lda #$02
  sta $01
  lda $03
  jsl B04_ANIM_START
  at $FF42
  lda $12
  sta $1E
  rts
  at $FF47
T35Active:
  sep #$20
  jsl B02_ON_SCREEN
  at $FF4D
  rep #$30
  .a16
  .i16
  lda $02
  and #$00FF
  tax
  lda f:$7FCDA0,x
  and #$00FF
  sep #$30
  .a8
  .i8
  beq @class
  at $FF60
  cmp #$01
  beq T35Delete
  at $FF64
  lda #$0C
  sta $12
  rts
@class:
  at $FF69
  lda $1E
  sta $12
  rts
  at $FF6E
T35Delete:
  jsl B02_DELETE
  at $FF72
  rts
